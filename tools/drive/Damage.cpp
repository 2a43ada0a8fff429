#include "tools/drive/Damage.h"

#include <fcntl.h>
#include <json/writer.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <lua.hpp>
#include <memory>
#include <tuple>
#include <utility>

#include "base/Guide.h"
#include "data/player/UserInfo.h"
#include "engine/io/Files.h"
#include "engine/io/UpdateManager.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "features/shop/model/SavedTrade.h"
#include "host/desktop/LocalChannel.h"
#include "net/Net.h"
#include "tools/drive/Session.h"

namespace drive {
namespace {

namespace fs = std::filesystem;

// What the update holds: a table that the bag reads at the login, and the soul box's script, which its button runs.
constexpr const char* kTable = "Config/EquipConfig.json";
constexpr const char* kScript = "lua_script/SoulBox/SoulBoxUI.lua";
constexpr const char* kUpdateVersion = "20001";
// Where the driver keeps what it damaged, to put it back; the game does not look there.
constexpr const char* kKeptFolder = "drive-kept";
// A WAL starts with a header of this size. Cut anywhere after it, it looks like one that a power cut tore while the
// next transaction was being written, whose frames SQLite rightly drops: only a cut inside it is damage for sure.
constexpr int kWalHeader = 32;
// A WAL's frame: a header of this size, then a page.
constexpr int kWalFrameHeader = 24;
// The longest block of noise put somewhere inside a file: a few words of a failing card.
constexpr int kLongestBlock = 32;
// Tries at finding a place where the noise breaks what the file holds, as the game reads it.
constexpr int kBlockTries = 200;
// Far above what a server takes to load its world, even under the sanitizers on a busy machine.
constexpr auto kLongestServerStart = std::chrono::seconds(120);

// The files that the game and the server store, beside the driver's own.
bool isOthers(const std::string& path) {
    return path.starts_with(kKeptFolder) || path == desktop::Host::kAnalyticsFile || path == "journey-notes.json";
}

bool isSetAside(const std::string& path) {
    return path.find(engine::files::kSetAsideEnding) != std::string::npos;
}

std::string readWhole(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void writeWhole(const fs::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file.write(bytes.data(), std::ssize(bytes)).flush()) throw Failure("Cannot write " + path.string());
}

std::string digest(const std::string& bytes) {
    return std::to_string(bytes.size()) + ":" + std::to_string(std::hash<std::string>()(bytes));
}

std::string digestOf(const fs::path& path) {
    std::error_code missing;
    return fs::is_regular_file(path, missing) ? digest(readWhole(path)) : "missing";
}

// The bytes, and which file holds them: one deleted and fetched again is another.
std::string identityOf(const fs::path& path) {
    struct stat status;
    return digestOf(path) + (stat(path.c_str(), &status) == 0 ? ":" + std::to_string(status.st_ino) : "");
}

std::string oneLine(const json::Value& value) {
    Json::FastWriter writer;
    writer.omitEndingLineFeed();
    return writer.write(value);
}

std::string nameOf(const std::string& path) {
    return fs::path(path).filename();
}

// The downloaded files: all that the game keeps in its folder beside its settings and the shop's list of orders.
std::vector<std::string> downloads(const std::string& dataDir) {
    std::vector<std::string> found;
    std::error_code ignored;
    for (auto entry = fs::recursive_directory_iterator(dataDir, ignored); entry != fs::end(entry);
         entry.increment(ignored)) {
        const std::string path = fs::relative(entry->path(), dataDir).string();
        if (entry->is_regular_file() && !isOthers(path) && !path.starts_with("server/") &&
            !path.starts_with("settings.json") && !path.starts_with(desktop::LocalChannel::kAccountFile) &&
            !path.starts_with(SavedTrade::kFinishedOrdersFile)) {
            found.push_back(path);
        }
    }
    return found;
}

json::Value digests(const std::string& dataDir, const std::vector<std::string>& paths) {
    json::Value all = json::object();
    for (const std::string& path : paths) all[path] = digestOf(dataDir + "/" + path);
    return all;
}

json::Value identities(const std::string& dataDir, const std::vector<std::string>& paths) {
    json::Value all = json::object();
    for (const std::string& path : paths) all[path] = identityOf(dataDir + "/" + path);
    return all;
}

std::vector<std::string> serverFiles() {
    return {"server/world.db", "server/world.db-wal"};
}

std::uint32_t bigEndianAt(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t word = 0;
    for (int i = 0; i < size; ++i) word = word << 8 | static_cast<unsigned char>(bytes[at + i]);
    return word;
}

// Where the WAL's last transaction starts: damage from there on is what a torn write leaves, and the server rightly
// drops that transaction as after a crash; damage before it must be refused. The header alone when there is one
// transaction or none.
std::size_t lastTransactionOfWal(const std::string& wal) {
    const std::size_t pageSize = bigEndianAt(wal, 8, 4);
    if (pageSize < 512 || pageSize > 65536) return kWalHeader;
    std::size_t previousEnd = kWalHeader;
    std::size_t lastEnd = kWalHeader;
    // Frames left from before the log last began again carry other salts.
    for (std::size_t frame = kWalHeader;
         frame + kWalFrameHeader + pageSize <= wal.size() && wal.compare(frame + 8, 8, wal, 16, 8) == 0;
         frame += kWalFrameHeader + pageSize) {
        if (bigEndianAt(wal, frame + 4, 4) == 0) continue;
        previousEnd = lastEnd;
        lastEnd = frame + kWalFrameHeader + pageSize;
    }
    return previousEnd;
}

// Whether the game still reads the bytes as the file's owner wrote them: then noise would have changed what they say
// without a trace that anything could see.
bool stillReads(const std::string& kind, const std::string& file, const std::string& bytes) {
    if (kind == "settings" || kind == "account" || kind == "table") {
        const auto parsed = json::parse(bytes);
        return parsed && (parsed->isObject() || parsed->isArray());
    }
    if (kind == "script") {
        const std::unique_ptr<lua_State, decltype(&lua_close)> state(luaL_newstate(), lua_close);
        return luaL_loadbufferx(state.get(), bytes.data(), bytes.size(), "=damaged", "t") == LUA_OK;
    }
    if (kind == "download" && nameOf(file) == engine::UpdateManager::kVersionFile) {
        return bytes.size() > 1 && bytes.ends_with('\n') &&
               std::all_of(bytes.begin(), bytes.end() - 1, [](char c) { return c >= '0' && c <= '9'; });
    }
    return false;
}

// Noise over a block somewhere inside the file, as a failing card or a bad sector leaves it, and where it must show: in
// a WAL before its last transaction; in a database at the start of a page, over what says what the page holds, since
// SQLite keeps no checksum of a page's rows; elsewhere where the game no longer reads what was there.
std::pair<std::string, std::string> noiseInside(const std::string& kind, const std::string& file,
                                                const std::string& original, const Damage::Below& below) {
    const auto size = static_cast<int>(original.size());
    const auto noise = [&](int at, int length) {
        std::string damaged = original;
        // Every byte changed, so that the noise is never the bytes that were there.
        for (int i = at; i < at + length; ++i) damaged[i] = static_cast<char>(damaged[i] ^ (1 + below(255)));
        return std::pair(damaged, fmt::format("given {} bytes of noise at {} of its {}", length, at, size));
    };
    const auto anywhere = [&](int from, int to) {
        const int length = 1 + below(std::min(kLongestBlock, to - from));
        return noise(from + below(to - from - length + 1), length);
    };
    if (kind == "wal") return anywhere(0, static_cast<int>(lastTransactionOfWal(original)));
    if (kind == "world") {
        std::size_t pageSize = size >= 100 ? bigEndianAt(original, 16, 2) : 0;
        if (pageSize == 1) pageSize = 65536;
        if (pageSize < 512) return anywhere(0, size);
        const int page = below(std::max(1, static_cast<int>(original.size() / pageSize)));
        return noise(page * static_cast<int>(pageSize), 1 + below(std::min(kLongestBlock, size)));
    }
    for (int tries = 0; tries < kBlockTries; ++tries) {
        auto damaged = anywhere(0, size);
        if (!stillReads(kind, file, damaged.first)) return damaged;
    }
    // Over its last byte that is not space: the closing bracket of JSON, or the end of a script's last statement.
    const int last = static_cast<int>(original.find_last_not_of(" \n\r\t"));
    return noise(last == -1 ? 0 : last, 1);
}

struct Started {
    int status = -1;  // as waitpid gives it; -1 when it had to be stopped
    std::string output;
};

// The server alone on the data folder, with nothing to serve: it loads its world, or refuses to, and then stops,
// since its input has ended.
Started startServerAlone(const Options& options) {
    const std::string program = fs::canonical("/proc/self/exe").replace_filename("tarvel-sandbox");
    std::vector<std::string> words{program,
                                   "--port",
                                   "0",
                                   "--http-port",
                                   "0",
                                   "--data-dir",
                                   options.dataDir + "/server",
                                   "--seed",
                                   std::to_string(options.seed),
                                   "--frozen-time",
                                   std::to_string(options.startTime),
                                   "--until-eof"};
    if (options.veteran) words.emplace_back("--veteran");
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) throw Failure("Cannot start the server alone: no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    pid_t process = 0;
    const int error = posix_spawn(&process, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (error != 0) {
        close(output[0]);
        throw Failure("Cannot start " + program);
    }

    Started started;
    const auto deadline = std::chrono::steady_clock::now() + kLongestServerStart;
    pollfd waiting{output[0], POLLIN, 0};
    for (char chunk[4096];;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            ::kill(process, SIGKILL);
            break;
        }
        if (poll(&waiting, 1, static_cast<int>(left.count())) < 0 && errno != EINTR) break;
        const ssize_t got = read(output[0], chunk, sizeof chunk);
        if (got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN)) break;
        if (got > 0) started.output.append(chunk, got);
    }
    close(output[0]);
    int status = 0;
    while (waitpid(process, &status, 0) < 0 && errno == EINTR) continue;
    started.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return started;
}

}  // namespace

void Damage::offerUpdate(Session& session) {
    json::Value files = json::object();
    for (const char* name : {kTable, kScript}) {
        const auto shipped = engine::files::read(fmt::format("res/{}", name));
        if (!shipped) throw Failure(fmt::format("The game ships no {}", name));
        files[name] = *shipped;
    }
    session.control("update", json::object({{"version", kUpdateVersion}, {"files", files}}));
    m_state["offered"] = true;
}

void Damage::checkUpdateInUse(Session& session) {
    const std::string table = engine::files::resolve(fmt::format("res/{}", kTable));
    if (!table.starts_with(fmt::format("{}/", session.options().dataDir))) {
        throw Failure(fmt::format("The update {} is not in use: the game reads {}", kUpdateVersion, table));
    }
}

bool Damage::hasOffered() const {
    return json::getBool(m_state, "offered");
}

void Damage::damageOne(Session& session, const json::Value& told, const Below& below) {
    const std::string& dataDir = session.options().dataDir;
    session.server().kill();

    // Each stored file that holds something, and what its owner is to make of it.
    std::vector<std::pair<std::string, std::string>> candidates;
    const auto holds = [&](const std::string& path, std::uintmax_t least) {
        std::error_code missing;
        return fs::file_size(dataDir + "/" + path, missing) >= least && !missing;
    };
    if (holds("settings.json", 1)) candidates.emplace_back("settings.json", "settings");
    if (holds(desktop::LocalChannel::kAccountFile, 1))
        candidates.emplace_back(desktop::LocalChannel::kAccountFile, "account");
    // Lines that are not orders match none: an order done with may be offered again, and the server refuses it.
    if (holds(SavedTrade::kFinishedOrdersFile, 1)) candidates.emplace_back(SavedTrade::kFinishedOrdersFile, "orders");
    if (holds("server/world.db", 1)) candidates.emplace_back("server/world.db", "world");
    if (holds("server/world.db-wal", kWalHeader)) candidates.emplace_back("server/world.db-wal", "wal");
    // An update that lacks a file that was set aside is fetched whole at the next start, before it is read; and so is
    // one whose own record was damaged.
    const std::vector<std::string> downloaded = downloads(dataDir);
    const bool lacking = std::ranges::any_of(downloaded, isSetAside);
    for (const std::string& path : downloaded) {
        if (!holds(path, 1) || lacking) continue;
        if (path.ends_with(kTable)) {
            candidates.emplace_back(path, "table");
        } else if (path.ends_with(kScript)) {
            // Only its button runs it, and after the start a player who has not drawn their free card is first
            // offered the draw, in an alert that only goes to the shop.
            if (session.canTap("soulBoxBtn") && !guides().isUnfinishedById(Guide::FreeDraw)) {
                candidates.emplace_back(path, "script");
            }
        } else if (!path.ends_with(".lua")) {
            candidates.emplace_back(path, "download");
        }
    }
    const auto& [file, kind] = candidates[below(static_cast<int>(candidates.size()))];

    const fs::path path = dataDir + "/" + file;
    const std::string original = readWhole(path);
    const auto size = static_cast<int>(original.size());
    std::string damaged;
    std::string how;
    switch (below(4)) {
        case 0: {
            // Short enough to break what it holds: JSON loses at least its last bracket, a script all of itself.
            int longest = size;
            if (kind == "settings" || kind == "table" || kind == "account")
                longest = static_cast<int>(original.find_last_not_of(" \n\r\t"));
            if (kind == "wal") longest = kWalHeader;
            if (kind == "script") longest = 1;
            // Often to nothing at all, as a crash between making a file and writing it leaves it.
            const int length = kind == "wal"   ? 1 + below(kWalHeader - 1)
                               : below(4) == 0 ? 0
                                               : below(std::max(1, longest));
            damaged = original.substr(0, length);
            how = fmt::format("cut to {} of its {} bytes", length, size);
            break;
        }
        case 1:
            damaged.assign(size, '\0');
            how = "zeroed";
            break;
        case 2: std::tie(damaged, how) = noiseInside(kind, file, original, below); break;
        default:
            for (int i = 0; i < size; ++i) damaged += static_cast<char>(below(256));
            how = "filled with noise";
    }

    const std::string kept = fmt::format("{}/{}/{}-{}", dataDir, kKeptFolder, count(), nameOf(file));
    fs::create_directories(fs::path(kept).parent_path());
    writeWhole(kept, original);
    std::vector<std::string> whole = downloaded;
    std::erase_if(whole, isSetAside);
    const bool refetch = lacking || kind == "download";
    const json::Value update = refetch ? digests(dataDir, whole) : identities(dataDir, whole);
    writeWhole(path, damaged);
    m_state["pending"] = json::object({{"file", file},
                                       {"kind", kind},
                                       {"how", how},
                                       {"kept", kept},
                                       {"damaged", digest(damaged)},
                                       {"told", told},
                                       {"realm", UserInfo::getInstance()->getServerID()},
                                       {"downloads", update},
                                       {"refetch", refetch},
                                       {"server", digests(dataDir, serverFiles())}});
    fmt::print(stderr, "Damaged: {}\n", what());
}

void Damage::beforeStart(json::Value& carried, Options& options) {
    if (!carried.isMember("pending")) return;
    json::Value& pending = carried["pending"];
    const std::string file = json::getString(pending, "file");
    const std::string kind = json::getString(pending, "kind");
    if (kind != "world" && kind != "wal") {
        if (!json::getBool(pending, "restored")) options.allowedWarnings.push_back(nameOf(file));
        return;
    }

    const Started started = startServerAlone(options);
    const Damage damage(carried);
    if (started.status == 0) {
        pending["server"] = "accepted";
        return;
    }
    pending["said"] = started.output.substr(0, 2000);
    if (started.status < 0) {
        pending["failure"] = fmt::format("{}, and the server neither loaded it nor stopped within {} s; it said:\n{}",
                                         damage.what(), kLongestServerStart.count(), started.output);
        return;
    }
    if (started.output.find(nameOf(file)) == std::string::npos) {
        pending["failure"] = fmt::format("{}, and the server stopped without naming {}; it said:\n{}", damage.what(),
                                         nameOf(file), started.output);
    }
    for (const std::string& stored : serverFiles()) {
        const std::string now = digestOf(options.dataDir + "/" + stored);
        if (now != json::getString(pending["server"], stored)) {
            pending["failure"] =
                fmt::format("{}, and the server refused it but {} {} meanwhile; it said:\n{}", damage.what(),
                            now == "missing" ? "deleted" : "changed", stored, started.output);
        }
    }
    // Put back, as a player told what to do would: the next start must find all that was there.
    writeWhole(options.dataDir + "/" + file, readWhole(json::getString(pending, "kept")));
    pending["server"] = "refused";
}

bool Damage::pending() const {
    return m_state.isMember("pending");
}

std::string Damage::damagedFile() const {
    return pending() ? json::getString(m_state["pending"], "file") : "";
}

void Damage::checkBeforeLogin() const {
    if (pending() && m_state["pending"].isMember("failure")) {
        throw Failure(json::getString(m_state["pending"], "failure"));
    }
}

// Nobody can sign in with a damaged account: the game must say so, naming its file, and leave it for the player to
// mend, which the driver does by putting it back before the game is started again.
bool Damage::beforeLogin(Session& session) {
    if (!pending() || json::getString(m_state["pending"], "kind") != "account") return false;
    json::Value& pending = m_state["pending"];
    if (json::getBool(pending, "restored")) return false;
    const std::string file = json::getString(pending, "file");
    constexpr float kStartUpSeconds = 30;
    constexpr int kLongestRefusal = 150;  // frames
    session.wait("selectedServer", kStartUpSeconds);
    session.tap("login");
    for (int frames = 0; frames < kLongestRefusal && !warned(session, nameOf(file)); ++frames) session.frame();
    checkWarned(session, nameOf(file));
    if (digestOf(session.options().dataDir + "/" + file) != json::getString(pending, "damaged")) {
        throw Failure(what() + ", and the game wrote over it");
    }
    writeWhole(session.options().dataDir + "/" + file, readWhole(json::getString(pending, "kept")));
    pending["restored"] = true;
    return true;
}

void Damage::checkAfterLogin(Session& session) {
    const json::Value& pending = m_state["pending"];
    const std::string file = json::getString(pending, "file");
    const std::string kind = json::getString(pending, "kind");
    const char* outcome = "harmless";
    if (kind == "world" || kind == "wal") {
        if (json::getString(pending, "server") == "refused") outcome = "refused";
    } else if (kind == "settings") {
        checkWarned(session, nameOf(file));
        checkKeptBeside(session, file);
        outcome = "refused";
    } else if (kind == "account") {
        outcome = "refused";
    } else if (kind == "orders") {
        outcome = "harmless";
    } else if (kind == "table") {
        if (!warned(session, nameOf(file))) {
            throw Failure(what() + fmt::format(", and the game read on without a warning that names {}; it reads {}",
                                               nameOf(file), engine::files::resolve(fmt::format("res/{}", kTable))));
        }
        outcome = "fallen back";
    } else if (kind == "script") {
        checkSamePlayer();
        checkTotals(session);
        // Such as the offer to collect a purchase that was not delivered, a moment after the login: it waits.
        constexpr int kLongestWait = 150;  // frames
        for (int frames = 0; frames < kLongestWait && !session.canTap("soulBoxBtn"); ++frames) {
            if (session.canTap(":VNAlertView/cancelButton")) session.tap(":VNAlertView/cancelButton");
            session.frame();
        }
        session.tap("soulBoxBtn");
        session.advance(1);
        checkWarned(session, nameOf(file));
        if (!session.visible("soulBoxWindow")) {
            throw Failure(what() + ", and the soul box does not show what the game ships in its place");
        }
        outcome = "fallen back";
    } else {
        const auto warnings = session.allowedWarningsLogged();
        if (!warnings.empty()) outcome = "refused";
    }
    checkSamePlayer();
    checkDownloadsKept(session);
    checkTotals(session);
    count(outcome);
    m_state.removeMember("pending");
}

bool Damage::warned(Session& session, const std::string& name) {
    const auto warnings = session.allowedWarningsLogged();
    return std::ranges::any_of(warnings,
                               [&](const std::string& warning) { return warning.find(name) != warning.npos; });
}

void Damage::checkWarned(Session& session, const std::string& name) {
    if (warned(session, name)) return;
    throw Failure(what() + fmt::format(", and the game read on without a warning that names {}", name));
}

// What was damaged must not be written over: the player, or whoever helps them, may still save something from it.
void Damage::checkKeptBeside(Session& session, const std::string& file) {
    const fs::path path = session.options().dataDir + "/" + file;
    const std::string damaged = json::getString(m_state["pending"], "damaged");
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(path.parent_path(), ignored)) {
        const std::string name = entry.path().filename();
        if (name.starts_with(path.filename().string()) && digestOf(entry.path()) == damaged) return;
    }
    throw Failure(what() + ", and the game wrote over it, keeping its bytes nowhere beside it");
}

void Damage::checkSamePlayer() const {
    const json::Value& pending = m_state["pending"];
    const auto before = json::getInt64(pending["told"], "user_id");
    const auto now = static_cast<std::int64_t>(UserInfo::getInstance()->getUserId());
    // The realm last chosen is a setting: with the settings set aside the game starts on the default one, where the
    // same account is another player, and the player that it was is still whole on its own (see checkTotals).
    const bool realmForgotten = json::getString(pending, "kind") == "settings" &&
                                json::getInt(pending, "realm") != UserInfo::getInstance()->getServerID();
    if (before != now && !realmForgotten) {
        throw Failure(what() + fmt::format(", and the game came back as another player, {} where it was {}: the "
                                           "account is lost",
                                           now, before));
    }
}

void Damage::checkDownloadsKept(Session& session) {
    const json::Value& pending = m_state["pending"];
    const json::Value& downloaded = pending["downloads"];
    const std::string damagedFile = json::getString(pending, "file");
    for (const std::string& path : json::keys(downloaded)) {
        if (path == damagedFile) continue;
        const std::string file = session.options().dataDir + "/" + path;
        const std::string was = json::getString(downloaded, path);
        if (json::getBool(pending, "refetch") ? digestOf(file) == was : identityOf(file) == was) continue;
        const bool gone = digestOf(file) == "missing";
        const bool same = was.starts_with(digestOf(file) + ":");
        throw Failure(what() + fmt::format(", and the downloaded {} was {}, though it was whole", path,
                                           gone   ? "deleted"
                                           : same ? "deleted and fetched again"
                                                  : "changed"));
    }
}

void Damage::checkTotals(Session& session) {
    const json::Value& pending = m_state["pending"];
    const json::Value& told = pending["told"];
    const json::Value kept = session.control(
        "ask", json::object({{"command", static_cast<int>(Command::UserInfo)}, {"user_id", told["user_id"]}}));
    for (const std::string& key : json::keys(told)) {
        if (key == "user_id") continue;
        const bool same = key == "nick_name" ? json::getString(kept, key) == json::getString(told, key)
                                             : json::getInt64(kept, key) == json::getInt64(told, key);
        if (same) continue;
        const std::string server = json::getString(pending, "server");
        const std::string said = server == "accepted"  ? ", and the server took it without a word naming it"
                                 : server == "refused" ? "; the server refused it, and once it was put back"
                                                       : ", and then";
        throw Failure(fmt::format("{}{}, the server holds {} = {}, where the game had been told {}; it said {}", what(),
                                  said, key, oneLine(kept[key]), oneLine(told[key]), oneLine(kept).substr(0, 400)));
    }
}

std::string Damage::what() const {
    const json::Value& pending = m_state["pending"];
    return fmt::format("{} was {}", json::getString(pending, "file"), json::getString(pending, "how"));
}

void Damage::count(const char* outcome) {
    m_state["outcomes"][outcome] = json::getInt(m_state["outcomes"], outcome) + 1;
}

int Damage::count() const {
    int all = 0;
    for (const char* outcome : {"refused", "fallen back", "harmless"})
        all += json::getInt(m_state["outcomes"], outcome);
    return all;
}

std::string Damage::summary() const {
    const json::Value& outcomes = m_state["outcomes"];
    return fmt::format("{} files damaged ({} refused, {} fallen back, {} harmless)", count(),
                       json::getInt(outcomes, "refused"), json::getInt(outcomes, "fallen back"),
                       json::getInt(outcomes, "harmless"));
}

}  // namespace drive
