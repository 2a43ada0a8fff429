/*
 * Compares what the player owns in the running game with what the local server holds. One JSON
 * snapshot is built from the game's models and another from the server's `player` control, under
 * shared keys, so that a single loop can set them against each other. expectSame() runs the whole
 * path: it asks whyNotNow() first, takes both snapshots, turns the differences into lines and
 * throws them as one Failure. What it returns otherwise is meant for Tally::count(), which sorts
 * the outcomes. A new figure is compared only once both snapshots carry it under the same key.
 */
#include "tools/drive/Totals.h"

#include "base/TarvelTime.h"
#include "data/player/UserInfo.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/equipment/model/PieceCollectionModule.h"
#include "features/heroes/model/HeroesModule.h"
#include "net/Net.h"
#include "scene/SceneController.h"
#include "tools/drive/Session.h"

namespace drive::totals {
namespace {

// The game's tick credits a meter once a second, so a point that the server has just credited reaches the header a
// moment later.
constexpr std::int64_t kCreditLag = 3;
// Each meter appears in the game's snapshot under its plain name, and again with "_credited" and
// "_limit" added. differing() relies on those two suffixes.
constexpr const char* kMeters[] = {"stamina", "energy"};
// Where the server keeps each meter's last credit: under the number of its balance.
constexpr std::pair<const char*, const char*> kCreditKeys[] = {{"stamina", "9"}, {"energy", "10"}};
// The values under these keys are objects of ids to counts, so they are compared id by id and not
// as one number.
constexpr const char* kOwned[] = {"heroes", "items", "fragments"};

// Sums under one id, so two heroes with the id 9100001 become a count of 2 and an item in several
// stacks becomes one total. An id of 0 or a number of 0 adds no entry, which keeps empty places
// out of the comparison.
void count(json::Value& counts, int id, std::int64_t number) {
    if (id == 0 || number == 0) return;
    const std::string key = std::to_string(id);
    counts[key] = json::asInt64(counts[key]) + number;
}

// A record without a count stands for one, which matches how ofGame() counts each hero.
json::Value serverCounts(const json::Value& records) {
    json::Value counts = json::object();
    for (const auto& record : records) count(counts, json::getInt(record, "id"), json::getInt64(record, "count", 1));
    return counts;
}

bool isMeter(const std::string& key) {
    return std::ranges::find(kMeters, key) != std::end(kMeters);
}

bool isOwned(const std::string& key) {
    return std::ranges::find(kOwned, key) != std::end(kOwned);
}

// Only the name is text. Every other figure goes through asInt64() because told() writes some of
// them with json::decimal(), while the server's side is filled with plain integers.
std::string figure(const std::string& key, const json::Value& value) {
    return key == "nick_name" ? '"' + json::asString(value) + '"' : std::to_string(json::asInt64(value));
}

// "heroes 9100001: the game has 1, the server 2", for each id whose counts differ.
std::string compareCounts(const std::string& what, const json::Value& game, const json::Value& server) {
    std::string lines;
    // The ids of both sides go into one set, so an id that only one side holds is compared too,
    // against a count of zero. They are sorted as text, so "10" comes before "9".
    std::set<std::string> ids;
    for (const auto& id : json::keys(game)) ids.insert(id);
    for (const auto& id : json::keys(server)) ids.insert(id);
    for (const auto& id : ids) {
        const auto ours = json::getInt64(game, id);
        const auto theirs = json::getInt64(server, id);
        if (ours != theirs) lines += fmt::format("\n  {} {}: the game has {}, the server {}", what, id, ours, theirs);
    }
    return lines;
}

}  // namespace

// These are also the first entries of ofGame(), so a key added here reaches the comparison as soon
// as ofServer() gives it too.
json::Value told() {
    const UserInfo* player = UserInfo::getInstance();
    return json::object({
        {"user_id", json::decimal(static_cast<std::uint64_t>(player->getUserId()))},
        {"nick_name", player->getNickName()},
        {"level", player->getLevel()},
        {"vip_level", player->getVipLevel()},
        {"exp", json::decimal(static_cast<std::uint64_t>(player->getUserExp()))},
        {"gold", json::decimal(static_cast<std::uint64_t>(player->getUserGold()))},
        {"diamond", player->getDiamond()},
        {"charged_diamonds", player->getChargedDiamond()},
        {"prestige", json::decimal(static_cast<std::uint64_t>(player->getPrestige()))},
        {"jade", json::decimal(static_cast<std::uint64_t>(player->getJade()))},
        {"exp_potion", json::decimal(static_cast<std::uint64_t>(player->getExpPotion()))},
        {"sword", player->getSword()},
        {"main_progress", player->getMainProgress()},
    });
}

json::Value ofGame() {
    const UserInfo* player = UserInfo::getInstance();
    json::Value totals = told();
    totals["stamina"] = player->getCurStamina();
    totals["stamina_credited"] = static_cast<Json::Int64>(player->getLastCalcStaminaTime());
    totals["stamina_limit"] = player->getTotalStamina();
    totals["energy"] = player->getCurEnergy();
    totals["energy_credited"] = static_cast<Json::Int64>(player->getLastCalcEnergyTime());
    totals["energy_limit"] = player->getTotalEnergy();
    // The clock is not compared. It is kept beside the figures so that a line about a meter can
    // say what time the game believed it was.
    totals["clock"] = static_cast<Json::Int64>(serverTime());
    // The key is made before anything is counted, so a player without heroes still has an entry to
    // set against the server's roster. Items and fragments are handled in the same way.
    json::Value& heroes = totals["heroes"] = json::object();
    for (const auto& hero : HeroesModule::getInstance()->m_heroList) {
        if (hero) count(heroes, hero->m_id, 1);
    }
    json::Value& items = totals["items"] = json::object();
    for (const auto& [place, item] : EquipmentsBagModule::getInstance()->getAllProps()) {
        if (item) count(items, item->getId(), item->getNum());
    }
    json::Value& fragments = totals["fragments"] = json::object();
    const auto* pieces = PieceCollectionModule::getInstance();
    // Hero pieces and item pieces are added up under the one key "fragments", as ofServer() does
    // with its "ofHeroes" and "ofItems".
    for (const auto* stacks : {&pieces->getHeroPieces(), &pieces->getItemPieces()}) {
        for (const auto& [position, piece] : *stacks) {
            if (piece) count(fragments, piece->getId(), piece->getNum());
        }
    }
    return totals;
}

json::Value ofServer(Session& session, const json::Value& userId) {
    const json::Value saved = session.control("player", json::object({{"user_id", userId}}));
    json::Value totals = json::object({
        {"nick_name", json::getString(saved, "name")},
        {"level", json::getInt(saved, "level")},
        {"charged_diamonds", json::getInt(saved, "chargedDiamonds")},
        {"main_progress", json::getInt(saved, "mainProgress")},
    });
    for (const char* balance :
         {"exp", "gold", "diamond", "prestige", "jade", "exp_potion", "sword", "stamina", "energy"})
        totals[balance] = json::getInt64(saved, balance);
    // The server files these times under a number, and they are renamed here to the keys that
    // ofGame() uses, such as "stamina_credited".
    for (const auto& [meter, key] : kCreditKeys)
        totals[std::string(meter) + "_credited"] = json::getInt64(json::member(saved, "lastCredited"), key);

    totals["heroes"] = serverCounts(json::elements(json::member(saved, "roster"), "heroes"));
    totals["items"] = serverCounts(json::member(json::member(saved, "bag"), "items"));
    json::Value& fragments = totals["fragments"] = json::object();
    for (const char* kind : {"ofHeroes", "ofItems"}) {
        for (const auto& stack : json::elements(json::member(saved, "fragments"), kind))
            count(fragments, json::getInt(stack, "id"), json::getInt64(stack, "count"));
    }
    return totals;
}

std::map<std::string, std::string> differing(const json::Value& game, const json::Value& server,
                                             std::int64_t serverNow) {
    std::map<std::string, std::string> lines;
    for (const std::string& key : json::keys(game)) {
        // The id, the clock, the credit times and the limits only explain a difference, so they
        // are not compared themselves. A key that the server's snapshot lacks, such as
        // "vip_level", is passed over as well.
        if (key == "user_id" || key == "clock" || key.ends_with("_credited") || key.ends_with("_limit") ||
            !json::has(server, key)) {
            continue;
        }
        if (isOwned(key)) {
            if (auto counts = compareCounts(key, json::member(game, key), json::member(server, key)); !counts.empty())
                lines[key] = std::move(counts);
            continue;
        }
        const json::Value& ours = game[key];
        const json::Value& theirs = server[key];
        const bool same = key == "nick_name" ? json::asString(ours) == json::asString(theirs)
                                             : json::asInt64(ours) == json::asInt64(theirs);
        if (same) continue;
        if (!isMeter(key)) {
            lines[key] = fmt::format("\n  {}: the game shows {}, the server holds {}", key, figure(key, ours),
                                     figure(key, theirs));
            continue;
        }
        const auto credited = json::getInt64(server, key + "_credited");
        // With a credit at 100, a server clock of 102 still counts as just credited and one of 103
        // does not. A credit time ahead of the clock gives a negative age and excuses nothing.
        const bool justCredited = serverNow - credited >= 0 && serverNow - credited < kCreditLag;
        // Only a game that is exactly one point behind is excused: 11 against the server's 12
        // passes, while 11 against 13, or 12 against 11, is reported.
        if (justCredited && json::asInt64(ours) + 1 == json::asInt64(theirs)) continue;
        lines[key] = fmt::format(
            "\n  {}: the game shows {} of {}, last credited at {} when its clock reads {}; the server holds {}, last "
            "credited at {} when its clock reads {}",
            key, json::asInt64(ours), json::getInt64(game, key + "_limit"), json::getInt64(game, key + "_credited"),
            json::getInt64(game, "clock"), json::asInt64(theirs), credited, serverNow);
    }
    return lines;
}

std::string differences(const json::Value& game, const json::Value& server, std::int64_t serverNow,
                        const std::set<std::string>& exempt) {
    std::string lines;
    for (const auto& [key, line] : differing(game, server, serverNow)) {
        // The name must be the total's whole key: "heroes" exempts every hero id at once, and a
        // single id cannot be exempted.
        if (!exempt.contains(key)) lines += line;
    }
    return lines;
}

bool inRole(const Session& session) {
    const int module = static_cast<int>(session.module());
    return module > 0 && module < static_cast<int>(ModuleName::SCENE_LOGIN) &&
           module != static_cast<int>(ModuleName::MODULE_LOGIN);
}

std::string whyNotNow(Session& session) {
    // While the game says that the connection or the session is lost, it waits for the player to try again or to
    // log in again, and knows what the server holds only after that.
    const Net* net = Net::getInstance();
    // This comes first because Tally::count() leaves this reason out. Without a role, a stopped
    // server is therefore not counted as a missed comparison either.
    if (!inRole(session)) return kNoRole;
    if (!session.server().isRunning()) return "the server is stopped";
    if (!net->isIdle()) return "a request is open";
    if (net->isShowingAlert()) return "the net's alert is up";
    if (SceneController::getInstance()->isSwitching()) return "a scene is switching";
    return "";
}

std::string expectSame(Session& session, const std::string& when, const std::set<std::string>& exempt) {
    if (std::string why = whyNotNow(session); !why.empty()) return why;
    const json::Value game = ofGame();
    // The id from the game's own snapshot chooses the player that the server is asked about, so
    // both sides describe the same one.
    const std::string lines = differences(game, ofServer(session, game["user_id"]), session.serverClock(), exempt);
    if (!lines.empty()) {
        // With `when` as "after step 5" the message begins "after step 5, the game's totals
        // differ"; with nothing in it, "The game's totals differ".
        throw Failure(
            fmt::format("{}he game's totals differ from the server's:{}", when.empty() ? "T" : when + ", t", lines));
    }
    return "";
}

void Tally::count(const std::string& why) {
    // An empty reason means that the comparison took place and agreed, since expectSame() throws
    // on a difference and then returns nothing to count.
    if (why.empty()) {
        ++made;
    } else if (why != kNoRole) {
        ++missed[why];
    }
}

int Tally::missedInAll() const {
    int all = 0;
    for (const auto& [why, times] : missed) all += times;
    return all;
}

std::string Tally::summary() const {
    std::string text = fmt::format("{} totals compared, {} of them put off", made, missedInAll());
    if (missed.empty()) return text;
    std::string whys;
    for (const auto& [why, times] : missed) whys += fmt::format("{}{} {}", whys.empty() ? "" : ", ", why, times);
    return text + " (" + whys + ")";
}

// Together with fromJson() this carries the tally over a restart of the process, so a key changed
// here has to change there too.
json::Value Tally::toJson() const {
    json::Value whys = json::object();
    for (const auto& [why, times] : missed) whys[why] = times;
    return json::object({{"made", made}, {"missed", whys}});
}

Tally Tally::fromJson(const json::Value& value) {
    Tally tally;
    tally.made = json::getInt(value, "made");
    const json::Value& whys = json::member(value, "missed");
    for (const std::string& why : json::keys(whys)) tally.missed[why] = json::getInt(whys, why);
    return tally;
}

}  // namespace drive::totals
