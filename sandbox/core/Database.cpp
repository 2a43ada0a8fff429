#include "sandbox/core/Database.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "sandbox/core/JsonText.h"

namespace sandbox {
namespace {

namespace fs = std::filesystem;

// Every other row is kept beside it; a file without it holds no world.
constexpr std::uint64_t worldRow = 0;
constexpr std::string_view databaseStart{"SQLite format 3\0", 16};

std::string startOf(const std::string& path, std::size_t size) {
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    file.read(bytes.data(), static_cast<std::streamsize>(size));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

std::uint32_t wordAt(const std::string& bytes, std::size_t at, bool bigEndian) {
    std::uint32_t word = 0;
    for (int i = 0; i < 4; ++i) {
        const auto byte = static_cast<std::uint8_t>(bytes[at + (bigEndian ? i : 3 - i)]);
        word = word << 8 | byte;
    }
    return word;
}

// One round of the log's checksum over whole pairs of words, from where the last round left it.
void addToChecksum(const std::string& bytes, std::size_t from, std::size_t to, bool bigEndian,
                   std::array<std::uint32_t, 2>& sum) {
    for (std::size_t at = from; at < to; at += 8) {
        sum[0] += wordAt(bytes, at, bigEndian) + sum[1];
        sum[1] += wordAt(bytes, at + 4, bigEndian) + sum[0];
    }
}

// SQLite passes over a write-ahead log whose header fails its checksum, and with it every change that the log holds,
// without a word; and it stops reading at the first frame that fails, dropping it and every frame after it. Its
// header is written whole before the first change, so one that fails was damaged afterwards. Each commit is synced
// before it is answered, so a crash can tear only the last transaction: frames of this log past a failing one that
// hold more than one commit were whole once, and the log was damaged afterwards.
bool isWholeLog(const std::string& bytes) {
    constexpr std::size_t headerSize = 32;
    constexpr std::size_t frameHeaderSize = 24;
    constexpr std::uint32_t magic = 0x377f0682;  // the last bit says in which order the checksum reads its words
    constexpr std::uint32_t version = 3007000;
    if (bytes.size() < headerSize) return false;
    const auto kind = wordAt(bytes, 0, true);
    const bool bigEndian = kind & 1;
    if ((kind | 1) != (magic | 1) || wordAt(bytes, 4, true) != version) return false;
    std::array<std::uint32_t, 2> sum{};
    addToChecksum(bytes, 0, 24, bigEndian, sum);
    if (sum[0] != wordAt(bytes, 24, true) || sum[1] != wordAt(bytes, 28, true)) return false;

    const std::size_t pageSize = wordAt(bytes, 8, true);
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) return false;
    const std::array salts{wordAt(bytes, 16, true), wordAt(bytes, 20, true)};
    const auto ofThisLog = [&](std::size_t frame) {
        return wordAt(bytes, frame + 8, true) == salts[0] && wordAt(bytes, frame + 12, true) == salts[1];
    };
    bool failed = false;
    int commitsPastFailure = 0;
    for (std::size_t frame = headerSize; frame + frameHeaderSize + pageSize <= bytes.size();
         frame += frameHeaderSize + pageSize) {
        if (!failed) {
            addToChecksum(bytes, frame, frame + 8, bigEndian, sum);
            addToChecksum(bytes, frame + frameHeaderSize, frame + frameHeaderSize + pageSize, bigEndian, sum);
            failed = !ofThisLog(frame) || wordAt(bytes, frame, true) == 0 ||
                     sum[0] != wordAt(bytes, frame + 16, true) || sum[1] != wordAt(bytes, frame + 20, true);
            if (!failed) continue;
        }
        // Frames left from before the log last began again carry other salts.
        if (ofThisLog(frame) && wordAt(bytes, frame + 4, true) != 0) ++commitsPastFailure;
    }
    return commitsPastFailure <= 1;
}

std::string wholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

bool sync(const std::string& path) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = file >= 0 && ::fsync(file) == 0;
    if (file >= 0) ::close(file);
    return synced;
}

std::string joined(const std::vector<std::uint64_t>& ids) {
    std::string text;
    for (const auto id : ids) text += (text.empty() ? "" : ", ") + std::to_string(id);
    return text;
}

}  // namespace

class Database::Statement {
public:
    Statement(Database& database, const char* sql) : m_database(database) {
        if (sqlite3_prepare_v2(database.m_connection.get(), sql, -1, &m_statement, nullptr) != SQLITE_OK) {
            database.fail();
        }
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;

    void bindId(std::uint64_t id) { sqlite3_bind_int64(m_statement, 1, static_cast<sqlite3_int64>(id)); }
    void bindDocument(const json::Value& document) {
        sqlite3_bind_text(m_statement, 2, compactText(document).c_str(), -1, SQLITE_TRANSIENT);
    }

    // True while there is a row to read.
    bool step() {
        const int result = sqlite3_step(m_statement);
        if (result != SQLITE_ROW && result != SQLITE_DONE) m_database.fail();
        return result == SQLITE_ROW;
    }

    std::uint64_t id() const { return sqlite3_column_int64(m_statement, 0); }
    std::string text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        return text ? text : "";
    }
    // Empty when the row holds no JSON object.
    std::optional<json::Value> object() const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, 1));
        auto parsed = text ? json::parse(text) : std::nullopt;
        if (!parsed || !parsed->isObject()) return std::nullopt;
        return parsed;
    }
    json::Value document() const {
        auto parsed = object();
        if (!parsed) m_database.refuseRows({id()});
        return std::move(*parsed);
    }

private:
    Database& m_database;
    sqlite3_stmt* m_statement = nullptr;
};

Database::Database(const std::string& folder)
    : m_path(folder.empty() ? ":memory:" : folder + "/world.db"), m_connection(nullptr, sqlite3_close) {
    if (folder.empty()) {
        open(m_path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        setUp();
        return;
    }
    fs::create_directories(folder);
    fs::exists(m_path) ? openExisting() : openNew();
}

// Closing writes the log back into the file and removes it.
Database::~Database() = default;

void Database::openExisting() {
    const auto log = m_path + "-wal";
    const auto size = fs::file_size(m_path);
    if (size == 0) refuse("is empty, so it holds no world");
    if (startOf(m_path, databaseStart.size()) != databaseStart) refuse("is damaged: it is not an SQLite database");
    if (fs::exists(log) && fs::file_size(log) > 0 && !isWholeLog(wholeFile(log))) {
        throw std::runtime_error(fmt::format(
            "{} is damaged, and with it the latest changes to {}: put back a copy of both, or move {} away to go on "
            "from what {} held before them; the server leaves both files as they are",
            log, m_path, log, m_path));
    }

    // Nothing may be written before the checks have passed, not even the log back into the file.
    const bool hadLog = fs::exists(log);
    try {
        check();
    } catch (...) {
        m_connection.reset();
        std::error_code ignored;
        if (!hadLog && fs::exists(log) && fs::file_size(log) == 0) fs::remove(log, ignored);
        throw;
    }
    sqlite3_db_config(m_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    setUp();
}

void Database::check() {
    open(m_path, SQLITE_OPEN_READWRITE);
    sqlite3_db_config(m_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    execute("PRAGMA locking_mode = EXCLUSIVE");
    {
        Statement check(*this, "PRAGMA quick_check");
        if (check.step()) {
            if (const auto verdict = check.text(0); verdict != "ok")
                refuse("is damaged: SQLite's own check says \"" + verdict + '"');
        }
    }
    {
        Statement table(*this, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'documents'");
        if (!table.step()) refuse("holds no world: it has no table of documents");
    }
    bool hasWorld = false;
    std::vector<std::uint64_t> damaged;
    Statement select(*this, "SELECT id, json FROM documents");
    while (select.step()) {
        hasWorld = hasWorld || select.id() == worldRow;
        if (!select.object()) damaged.push_back(select.id());
    }
    if (!damaged.empty()) refuseRows(damaged);
    if (!hasWorld) refuse("holds no world: it has no world row (id 0)");
}

void Database::openNew() {
    if (const auto log = m_path + "-wal"; fs::exists(log) && fs::file_size(log) > 0) {
        throw std::runtime_error(fmt::format(
            "{} is there without {}, whose latest changes it holds: put back {} beside it, or move {} away to start "
            "a new world; the server leaves it as it is",
            log, m_path, m_path, log));
    }
    // Whatever a server that was stopped while it made a world left here is made again. SQLite keeps out another
    // server that is making one.
    m_newPath = m_path + ".new";
    if (fs::exists(m_newPath) && startOf(m_newPath, databaseStart.size()) != databaseStart) {
        for (const auto* end : {"", "-wal", "-journal"}) fs::remove(m_newPath + end);
    }
    open(m_newPath, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    setUp();
    execute("DELETE FROM documents");
}

void Database::open(const std::string& path, int flags) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &connection, flags, nullptr);
    m_connection.reset(connection);
    if (result != SQLITE_OK) fail();
}

void Database::setUp() {
    // The world is kept in memory, so a second server on the same file must be locked out. A commit is answered, so
    // it must outlast a power cut: under WAL only FULL syncs the log at each commit.
    execute(
        "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
        "CREATE TABLE IF NOT EXISTS documents (id INTEGER PRIMARY KEY, json TEXT NOT NULL)");
}

// The new world takes its name only when it is whole: closed, with its log written back, and synced.
void Database::putInPlace() {
    const auto made = std::exchange(m_newPath, "");
    m_connection.reset();
    const auto folder = fs::path(m_path).parent_path().string();
    const auto failure = [&]() -> std::optional<std::string> {
        if (fs::exists(made + "-wal")) return "its log was not written back into it";
        if (!sync(made) || std::rename(made.c_str(), m_path.c_str()) != 0 || !sync(folder)) return std::strerror(errno);
        return std::nullopt;
    }();
    if (failure) {
        m_newPath = made;
        open(made, SQLITE_OPEN_READWRITE);
        setUp();
        throw std::runtime_error(fmt::format("cannot make {} from {}: {}", m_path, made, *failure));
    }
    open(m_path, SQLITE_OPEN_READWRITE);
    setUp();
}

Database::Rows Database::readAll() {
    Rows rows;
    Statement select(*this, "SELECT id, json FROM documents");
    while (select.step()) rows[select.id()] = select.document();
    return rows;
}

json::Value Database::read(std::uint64_t id) {
    Statement select(*this, "SELECT id, json FROM documents WHERE id = ?");
    select.bindId(id);
    return select.step() ? select.document() : json::Value();
}

void Database::write(const Rows& rows) {
    execute("BEGIN");
    try {
        for (const auto& [id, document] : rows) {
            Statement store(
                *this, "INSERT INTO documents VALUES (?1, ?2) ON CONFLICT DO UPDATE SET json = ?2 WHERE json != ?2");
            store.bindId(id);
            store.bindDocument(document);
            store.step();
        }
        execute("COMMIT");
    } catch (...) {
        sqlite3_exec(m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    if (!m_newPath.empty()) putInPlace();
}

void Database::execute(const char* sql) {
    if (sqlite3_exec(m_connection.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail();
}

void Database::refuse(const std::string& what) const {
    throw std::runtime_error(
        fmt::format("{} {}; put back a copy of it, or move it away to start a new world; the server leaves it as it is",
                    m_newPath.empty() ? m_path : m_newPath, what));
}

void Database::refuseRows(const std::vector<std::uint64_t>& ids) const {
    const bool one = ids.size() == 1;
    throw std::runtime_error(fmt::format(
        "{} is damaged: {} {} {} no JSON object; mend {} with the sqlite3 tool (sqlite3 {} \"SELECT id, json FROM "
        "documents WHERE id IN ({})\"), or put back a copy of the file; the server leaves it as it is, and with it "
        "every other row",
        m_path, one ? "row" : "rows", joined(ids), one ? "holds" : "hold", one ? "it" : "them", m_path, joined(ids)));
}

void Database::fail() const {
    const auto& file = m_newPath.empty() ? m_path : m_newPath;
    const char* said = sqlite3_errmsg(m_connection.get());
    switch (sqlite3_errcode(m_connection.get()) & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            throw std::runtime_error(file + ": another server is using it; stop that one or choose another --data-dir");
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: refuse(fmt::format("is damaged: SQLite says \"{}\"", said));
        case SQLITE_IOERR:
            throw std::runtime_error(fmt::format(
                "the disk failed under {}: SQLite says \"{}\"; check the disk before the server goes on", file, said));
        case SQLITE_FULL: throw std::runtime_error(fmt::format("the disk under {} is full; free some space", file));
        default: throw std::runtime_error(fmt::format("{}: {}", file, said));
    }
}

}  // namespace sandbox
