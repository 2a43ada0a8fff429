// Answers that come under the number of a command that nothing asked for: the server pushes them while the game holds
// no request of that command. However whole they look, they must start no battle, apply no result and change no
// screen; the answers that only bring state are still heard.

#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/Json.h"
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

// Each command is pushed whole with what the server answers, or, where it answers nothing, with its sample: every one
// has the one or the other, and a sample goes once the server answers its command.
TEST(UnaskedAnswers, EveryCommandHasAWholeAnswerFromTheServerOrASample) {
    drive::Session game{{}};
    std::set<int> served;
    for (const int command : json::getInts(game.control("commands"), "served")) served.insert(command);
    std::vector<int> neither;
    std::vector<int> both;
    for (const Command command : drive::everyCommand()) {
        const bool sampled = drive::sampleAnswer(command).isObject();
        if (!sampled && !served.contains(static_cast<int>(command))) neither.push_back(static_cast<int>(command));
    }
    for (const Command command : drive::sampledCommands()) {
        if (served.contains(static_cast<int>(command))) both.push_back(static_cast<int>(command));
        EXPECT_EQ(json::getInt(drive::sampleAnswer(command), "ret", -1), 0) << static_cast<int>(command);
    }
    EXPECT_THAT(neither, testing::IsEmpty());
    EXPECT_THAT(both, testing::IsEmpty());
}

}  // namespace
