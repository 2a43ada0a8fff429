// Every command that gives or takes value, its answer lost after the server has done what it asked: the game sends it
// again and then shows what the server holds, against a server that answers the repeat as before and against one that
// keeps no answers and does it again.

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <string>

#include "base/ValueCommands.h"
#include "data/player/UserInfo.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/heroes/model/HeroesModule.h"
#include "net/Net.h"
#include "tools/drive/Session.h"

namespace {

using Figures = std::map<std::string, std::int64_t>;

Figures shown() {
    const UserInfo* user = UserInfo::getInstance();
    std::int64_t items = 0;
    for (const auto& [place, item] : EquipmentsBagModule::getInstance()->getAllProps()) {
        if (item) items += item->getNum();
    }
    const auto& heroes = HeroesModule::getInstance()->m_heroList;
    return {{"level", user->getLevel()},
            {"exp", user->getUserExp()},
            {"gold", user->getUserGold()},
            {"diamond", user->getDiamond()},
            {"jade", user->getJade()},
            {"prestige", user->getPrestige()},
            {"sword", user->getSword()},
            {"stamina", user->getCurStamina()},
            {"energy", user->getCurEnergy()},
            {"heroes", std::ranges::count_if(heroes, [](const auto& hero) { return hero != nullptr; })},
            {"items", items}};
}

Figures held(drive::Session& game) {
    const auto saved = game.control("player");
    Figures figures;
    for (const char* total : {"level", "exp", "gold", "diamond", "jade", "prestige", "sword", "stamina", "energy"}) {
        figures[total] = json::getInt64(saved, total);
    }
    figures["heroes"] = static_cast<std::int64_t>(json::size(saved["roster"]["heroes"]));
    std::int64_t items = 0;
    for (const auto& item : saved["bag"]["items"]) items += json::getInt64(item, "count", 1);
    figures["items"] = items;
    return figures;
}

json::Value asked(drive::Session& game, Command command, const json::Value& body) {
    return game.control("ask", json::object({{"command", static_cast<int>(command)}, {"body", body}}));
}

// What one sending of a command needs to be done, where an empty body is not enough: a purchase of the normal shop's
// first offer, the bag's next page. Many others are refused as sent here, and then nothing may change; the journey of
// lost answers plays the rest of each kind from its screen.
json::Value bodyOf(drive::Session& game, Command command) {
    using enum Command;
    const auto bag = [&game] { return game.control("player")["bag"]; };
    switch (command) {
        case BuyShopItem: {
            const auto offer = asked(game, ShopItems, json::object({{"store_type", 1}}))["item"][0];
            return json::object({{"store_type", 1}, {"item_pos", offer["item"]["pos"]}, {"item", offer["item"]}});
        }
        case UnlockBagPage: return json::object({{"unlock_backpack_idx", bag()["pages"]}});
        default: return json::object();
    }
}

TEST(LostAnswers, EveryCommandThatGivesOrTakesShowsWhatTheServerHoldsOnceItsRepeatIsAnswered) {
    drive::Session game({.veteran = true});
    game.login();

    std::vector<int> done;
    for (const auto& [command, holdings] : valueCommands()) {
        for (const bool remembered : {true, false}) {
            const auto number = static_cast<int>(command);
            SCOPED_TRACE(testing::Message()
                         << "command " << number << (remembered ? ", answered again" : ", done again"));
            const auto before = held(game);
            const auto sent = std::ranges::count(game.sent(), command);
            game.control("fault", json::object({{"command", number}, {"drop", "after"}, {"remember", remembered}}));
            sendRequest(command, bodyOf(game, command), Cover::Hidden);
            game.settle();
            EXPECT_EQ(std::ranges::count(game.sent(), command), sent + 2) << "sent again";
            const auto after = held(game);
            // Once they differ, every command after would be blamed too.
            ASSERT_EQ(shown(), after);
            if (remembered && after != before) done.push_back(number);
        }
    }
    // Those that the server did, and whose answers the game never had: each shown once read back.
    EXPECT_THAT(done, testing::IsSupersetOf({16, 99, 105, 106, 61, 184, 182}));
}

}  // namespace
