/*
 * Checks the bubble of actions that opens over another player's figure in the tavern or at the
 * lake. The fixture stands in for the owning screen: it holds the figures and answers a request to
 * close with the event that removes the bubble. Tests create a figure, open a bubble tied to it,
 * press a button, and read the events or the challenge that result. Whether the bubble is still
 * open at that moment is part of what is checked.
 */
#include <gtest/gtest.h>

#include "base/Text.h"
#include "data/player/UserInfo.h"
#include "engine/core/Values.h"
#include "features/common/ui/AvatarBase.h"
#include "features/pvp/model/TavernModule.h"
#include "features/pvp/ui/TavernCheckUserInfo.h"
#include "features/social/model/OtherInfoModule.h"
#include "tools/drive/Session.h"

namespace {

class TavernBubbleTest : public testing::Test {
protected:
    TavernBubbleTest() {
        game.login();
        // What the tavern and the lake do when a bubble asks to be closed.
        owner->observe(Event::CloseActionBubble, [] { post(Event::RemoveActionBubble); });
        openPopup(floor);
    }

    // Every figure has the same id and name; only the state, which tells whether that player takes
    // part in the brawl, can differ.
    AvatarBase* figure(int state = 0) {
        auto* figure = AvatarFactory::createAvatar(
            json::object({{"sex", 1}, {"user_id", json::decimal(kOther)}, {"nick_name", "Brin"}, {"state", state}}));
        figure->setPosition({400, 300});
        floor->addChild(figure);
        return figure;
    }

    TavernCheckUserInfo* open(UserInfoType type, AvatarBase* over) {
        auto* bubble = TavernCheckUserInfo::create(type);
        // The target and the node to follow are set before the bubble joins the floor, so it has
        // both from its first frame.
        bubble->m_targetUserId = over->getUserId();
        bubble->setSyncNode(over->getShowBtn());
        floor->addChild(bubble, 1000);
        // Gives the bubble time to finish opening, so positions and scale are read at rest.
        game.advance(0.2f);
        return bubble;
    }

    // Needs more than 32 bits: cut to 32 it would become 2705032827, so a lost upper half shows up
    // in the comparisons.
    static constexpr std::uint64_t kOther = 7'000'000'123;
    drive::Session game{{.veteran = true}};
    RefPtr<Observer> owner = engine::makeRef<Observer>();
    RefPtr<Screen> floor = Screen::create();
};

TEST_F(TavernBubbleTest, OpensAroundTheFigureAndFollowsIt) {
    AvatarBase* over = figure();
    // Holding a reference keeps the bubble alive after it leaves the floor, which is what allows
    // its parent and followed node to be read after closing.
    const RefPtr<TavernCheckUserInfo> bubble = open(UserInfoType::Tavern, over);
    const Vec2 foot = over->position() + over->getShowBtn()->position();
    EXPECT_EQ(bubble->position(), foot + TavernCheckUserInfo::kOffset);
    EXPECT_EQ(bubble->find("Show")->position(), Vec2(145, 250));
    EXPECT_EQ(bubble->find("Friends")->position(), Vec2(40, 145));
    EXPECT_EQ(bubble->find("background")->scale(), 1);

    over->setPosition({600, 200});
    // One frame is enough for the bubble to catch up with the moved figure.
    game.frame();
    EXPECT_EQ(bubble->position(), Vec2(600, 200) + over->getShowBtn()->position() + TavernCheckUserInfo::kOffset);

    // Any tap on its ring closes it through the owner.
    game.tap("background");
    EXPECT_EQ(bubble->parent(), nullptr);
    EXPECT_EQ(bubble->getSyncNode(), nullptr);
}

TEST_F(TavernBubbleTest, AtTheLakeTheSwordContestsTheSeatAfterClosing) {
    AvatarBase* over = figure();
    const RefPtr<TavernCheckUserInfo> bubble = open(UserInfoType::FishingSeatHolder, over);

    std::string contested;
    // Starts as true so that the test fails if the event never comes. The observer records the
    // bubble's parent while the event is being delivered, which proves that closing came first.
    bool stillOpen = true;
    owner->observe(Event::ContestFishingSeat, [&](engine::Object* payload) {
        const auto* node = dynamic_cast<const Widget*>(payload);
        contested = node ? node->name() : "(none)";
        stillOpen = bubble->parent() != nullptr;
    });
    game.tap("Sword");
    // The contested seat is passed as a widget whose name is the holder's id in decimal.
    EXPECT_EQ(contested, covertInt64ToString(kOther));
    EXPECT_FALSE(stillOpen);

    // An onlooker holds no seat, so there is nothing to contest.
    const RefPtr<TavernCheckUserInfo> onlooker = open(UserInfoType::FishingOnlooker, figure());
    EXPECT_FALSE(game.canTap("Sword"));
    EXPECT_TRUE(game.canTap("Show"));
}

TEST_F(TavernBubbleTest, ChallengesAsABrawlOnlyWhenBothTakePartWhileItFights) {
    // A brawl needs the lowest bit in both states and phase 3. The last case has the bit on both
    // sides, as 3 is binary 11, but phase 2, so it stays an ordinary tavern challenge.
    const struct {
        int theirs, mine, phase;
        OtherInfoModule::BattleType type;
    } cases[] = {{1, 1, 3, OtherInfoModule::BattleType::TavernBrawl},
                 {0, 1, 3, OtherInfoModule::BattleType::Tavern},
                 {1, 0, 3, OtherInfoModule::BattleType::Tavern},
                 {3, 3, 2, OtherInfoModule::BattleType::Tavern}};
    TavernModule::getInstance();  // as the tavern makes it
    for (const auto& [theirs, mine, phase, type] : cases) {
        // The phase and the player's own state are set before the sword is used, as the kind of
        // challenge depends on both.
        post(Command::TavernFloorPush, json::write(json::object({{"floor", 0}, {"brawl_state", phase}})));
        UserInfo::getInstance()->setEUserState(mine);
        const RefPtr<TavernCheckUserInfo> bubble = open(UserInfoType::Tavern, figure(theirs));
        bubble->CallbackSowrd();

        auto* challenge = OtherInfoModule::getInstance();
        EXPECT_EQ(challenge->getChallengedId(), kOther);
        EXPECT_EQ(challenge->getChallengeType(), type) << theirs << mine << phase;
        EXPECT_EQ(bubble->parent() != nullptr, true) << "the bubble stays open";
        // A challenge leaves the bubble open, so it is removed here; otherwise the next case would
        // open a second one beside it.
        post(Event::RemoveActionBubble);
    }
}

TEST_F(TavernBubbleTest, ChatStartsWithTheNameOnThePlate) {
    const RefPtr<TavernCheckUserInfo> bubble = open(UserInfoType::Tavern, figure());
    std::string id, name;
    owner->observe(Event::StartPrivateChat, [&](engine::Object* payload) {
        auto* partner = dynamic_cast<engine::Dictionary*>(payload);
        // A failed check leaves only this observer, not the test. The id and name then stay empty,
        // and the comparisons below fail as well.
        ASSERT_NE(partner, nullptr);
        id = partner->get<engine::String>("id")->value();
        name = partner->get<engine::String>("name")->value();
    });
    game.tap("Chat");
    EXPECT_EQ(id, covertInt64ToString(kOther));
    EXPECT_EQ(name, "Brin");
    // Starting a chat closes the bubble, unlike a challenge.
    EXPECT_EQ(bubble->parent(), nullptr);
}

}  // namespace
