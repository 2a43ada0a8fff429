// Answers that come under the number of a command that nothing asked for: the server pushes them while the game holds
// no request of that command. However whole they look, they must start no battle, apply no result and change no
// screen; the answers that only bring state are still heard.

#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include <fmt/ranges.h>

#include "base/Json.h"
#include "base/Notifications.h"
#include "data/player/UserInfo.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "net/Net.h"
#include "tools/drive/Commands.h"
#include "tools/drive/SampleAnswers.h"
#include "tools/drive/Session.h"

namespace {

// An answer that every kind of handler would act on: a result with an award, a won battle, a count. A handler that
// acts on it changes the totals, the screen, starts a battle or puts an item in the bag.
json::Value tempting(const json::Value& heard) {
    json::Value body = heard.isObject() ? heard : json::object();
    body["ret"] = 0;
    body["win"] = 1;
    body["award"] = json::object({{"gold", "100000"}, {"diamond", "5000"}});
    return body;
}

// The windows open on the running scene, by kind: a pop-up opened or closed shows here, a tip does not.
std::vector<std::string> openWindows() {
    std::vector<std::string> kinds;
    if (const auto* scene = engine::Director::instance().runningScene()) {
        for (const auto& child : scene->children()) {
            if (dynamic_cast<const engine::Layer*>(child.get())) kinds.emplace_back(typeid(*child).name());
        }
    }
    std::ranges::sort(kinds);
    return kinds;
}

// On the home page, and on the campaign's mission page, where a battle answer would start a battle.
TEST(UnaskedAnswers, NoCommandThatNothingAskedForActsOnTheRole) {
    drive::Session game{{.veteran = true}};
    game.login();
    // The player's own requests first, so that each answer pushed is what the game knows under that number.
    game.settle();
    // Every model made, as once the player has been everywhere: a model hears the answers of its commands once made.
    for (const ListedModel& listed : listedModels()) listed.make();
    const UserInfo& user = *UserInfo::getInstance();
    // What a result changes: its award, the stamina or energy that it spent, the progress that it made.
    const auto figures = [&user] {
        return std::vector<std::int64_t>{static_cast<std::int64_t>(user.getUserGold()),
                                         user.getDiamond(),
                                         user.getCurStamina(),
                                         user.getCurEnergy(),
                                         user.getLevel(),
                                         user.getMainProgress(),
                                         user.getTotalStar()};
    };

    for (const ModuleName module : {ModuleName::MODULE_HOME_PAGE, ModuleName::MODULE_MISSION_SELECT}) {
        game.open(module);
        game.settle();
        std::vector<int> acted;
        // Every command that the game names, whether or not the local server serves it.
        for (const Command command : drive::everyCommand()) {
            const auto totals = figures();
            const int battles = game.posted(Event::StartBattle);
            const int items = game.posted(Event::MarkNewItem);
            const auto sent = game.sent().size();  // a login or a list read again because of the push
            const auto windows = openWindows();
            game.control("push", json::object({{"command", static_cast<int>(command)},
                                               {"body", tempting(drive::wholeAnswer(game, command))}}));
            game.settle();
            if (figures() != totals || game.module() != module || game.posted(Event::StartBattle) != battles ||
                game.posted(Event::MarkNewItem) != items || game.sent().size() != sent || openWindows() != windows) {
                acted.push_back(static_cast<int>(command));
                game.open(module);
                game.settle();
            }
        }
        EXPECT_THAT(acted, testing::IsEmpty()) << "on screen " << static_cast<int>(module);
        EXPECT_TRUE(Net::getInstance()->isIdle());
    }
}

// The commands whose answer is a result and nothing more.
constexpr int kOnlyAResult[] = {
    24,   // a chat line sent
    37,   // the tavern left
    45,   // an outfit saved
    65,   // a guide step marked done
    80,   // the slot map's refresh, whose answer is ignored
    101,  // a name found free
    147,  // a guild disbanded
    222,  // an account bound
};
// Still pushed bare: the local server refuses them without a request made from what the role holds (an item's place,
// a hero, a guild, an opponent, a seat) that neither the game's last request nor the tools' own give, and they have
// no sample yet. One that gains a whole answer leaves this list.
constexpr int kNotYetWhole[] = {
    2,   11,  12,  13,  15,  17,  53,  56,  62,  81,  82,  83,  84,  85,  91,  108, 112, 113, 115, 117, 122, 123, 131,
    140, 141, 142, 145, 146, 156, 159, 161, 164, 168, 171, 178, 190, 193, 205, 206, 209, 211, 212, 213, 238, 249,
};

// Each command is pushed whole: with its sample where the server would answer no more than a result, else with the
// server's own answer of the moment, which it then forgets. Only the answers that are a bare result go bare.
TEST(UnaskedAnswers, EveryCommandIsPushedWithAWholeAnswer) {
    drive::Session game{{.veteran = true}};
    game.login();
    game.settle();
    // The role as the server holds it, with its bag, heroes and today's counts.
    const json::Value held = game.control("player");
    // And what the world holds besides: the other players, the guilds among them, and the requests it has done.
    const json::Value others = game.control("players");
    const json::Value done = game.control("done");
    std::vector<int> bare;
    for (const Command command : drive::everyCommand()) {
        const int number = static_cast<int>(command);
        const json::Value body = drive::wholeAnswer(game, command);
        game.frame();  // each command's trials in a frame of their own, as the barrage makes them
        ASSERT_TRUE(body.isObject()) << number;
        // A push of a chat line or a bounty carries none.
        EXPECT_EQ(json::getInt(body, "ret", 0), 0) << number;
        if (std::ranges::all_of(json::keys(body), [](const std::string& key) { return key == "ret"; })) {
            bare.push_back(number);
        }
    }
    std::vector<int> expected(std::begin(kOnlyAResult), std::end(kOnlyAResult));
    expected.insert(expected.end(), std::begin(kNotYetWhole), std::end(kNotYetWhole));
    std::ranges::sort(bare);
    std::ranges::sort(expected);
    EXPECT_EQ(fmt::format("{}", fmt::join(bare, ", ")), fmt::format("{}", fmt::join(expected, ", ")));
    EXPECT_EQ(game.control("player"), held) << "the server kept what it made for the answers";
    EXPECT_EQ(game.control("players"), others) << "the server kept a player or a guild that it made for the answers";
    EXPECT_EQ(game.control("done"), done) << "the server noted the answers as done";
}

// Whatever the server answers is pushed too: the commands that only the scripts send among them.
TEST(UnaskedAnswers, EveryCommandThatTheServerServesIsPushed) {
    drive::Session game{{}};
    std::set<int> pushed;
    for (const Command command : drive::everyCommand()) pushed.insert(static_cast<int>(command));
    std::vector<int> missing;
    for (const int command : json::getInts(game.control("commands"), "served")) {
        if (!pushed.contains(command)) missing.push_back(command);
    }
    EXPECT_THAT(missing, testing::IsEmpty());
}

}  // namespace
