// Answers that come under the number of a command that nothing asked for: the server pushes them while the game holds
// no request of that command. However whole they look, they must start no battle, apply no result and change no
// screen; the answers that only bring state are still heard.

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/Json.h"
#include "data/player/UserInfo.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "net/Net.h"
#include "tools/drive/Commands.h"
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

TEST(UnaskedAnswers, NoCommandThatNothingAskedForActsOnTheRole) {
    drive::Session game{{.veteran = true}};
    game.login();
    // The player's own requests first, so that each answer pushed is what the game knows under that number.
    game.settle();
    const UserInfo& user = *UserInfo::getInstance();
    const ModuleName module = game.module();

    std::vector<int> acted;
    // Every command that the game names, whether or not the local server serves it.
    std::vector<int> commands;
    for (const Command command : drive::everyCommand()) commands.push_back(static_cast<int>(command));
    for (const int command : commands) {
        const auto gold = user.getUserGold();
        const int diamonds = user.getDiamond();
        const int battles = game.posted(Event::StartBattle);
        const int items = game.posted(Event::MarkNewItem);
        const auto sent = game.sent().size();  // a login or a list read again because of the push
        const auto windows = openWindows();
        game.control("push", json::object({{"command", command},
                                           {"body", tempting(game.answer(static_cast<Command>(command)))}}));
        game.settle();
        if (user.getUserGold() != gold || user.getDiamond() != diamonds || game.module() != module ||
            game.posted(Event::StartBattle) != battles || game.posted(Event::MarkNewItem) != items ||
            game.sent().size() != sent || openWindows() != windows) {
            acted.push_back(command);
            game.open(module);
            game.settle();
        }
    }
    EXPECT_THAT(acted, testing::IsEmpty());
    EXPECT_TRUE(Net::getInstance()->isIdle());
}

}  // namespace
