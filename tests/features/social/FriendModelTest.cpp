/*
 * Plays server answers to the FriendModule and checks its lists, its flags and the events it
 * posts. The module keeps friends, requests and recommendations apart, and announces them together
 * once all three have arrived. Later answers move or remove single players, and the tests follow
 * them by id. Each answer starts a new record of events, so posted() shows what the latest one
 * caused.
 */
#include <gmock/gmock.h>

#include "data/player/UserInfo.h"
#include "features/social/model/FriendModule.h"
#include "tests/support/PlayerTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

class FriendModel : public PlayerTest {
protected:
    // The lists of the role before are not yet replaced, as after a login.
    FriendModel() { friends().sendMesInFriend(); }

    static FriendModule& friends() { return *FriendModule::getInstance(); }

    // Describes a player as the server does, with the id as text: buddy(3) has user_id "3" and the
    // name "p3". The sex is sent as a boolean and is read back as the number 1.
    static json::Value buddy(int id, int timesGiven = 0) {
        return json::object({{"user_id", std::to_string(id)},
                             {"nick_name", "p" + std::to_string(id)},
                             {"cur_avatar", json::object({{"sex", true}})},
                             {"donated_stamina_times", timesGiven}});
    }
    static std::vector<UserId> ids(const Friends& players) {
        std::vector<UserId> result;
        for (const auto& player : players) result.push_back(player.userId);
        return result;
    }
    // Fills all three lists with overlaps on purpose: player 1 comes twice among the friends, and
    // player 2 is both a friend and a requester.
    void loadAll() {
        answer(Command::FriendList, {{"buddy", list({buddy(1), buddy(1), buddy(2)})}, {"max_num_buddies", 30}});
        answer(Command::FriendRequests, {{"buddy", list({buddy(2), buddy(3)})}});
        answer(Command::RecommendedFriends, {{"buddy", list({buddy(4)})}});
    }
};

TEST_F(FriendModel, ListsCountAPlayerOnceAndAnnounceWhenAllThreeAreIn) {
    answer(Command::FriendList, {{"buddy", list({buddy(1), buddy(1), buddy(2)})}});
    answer(Command::FriendRequests, {{"buddy", list({buddy(3)})}});
    // Two of the three lists are in by now, which must not be enough for the announcement.
    EXPECT_THAT(posted(), Not(Contains(Event::FriendListsLoaded)));
    answer(Command::RecommendedFriends, {{"buddy", list({buddy(4)})}});
    EXPECT_THAT(posted(), Contains(Event::FriendListsLoaded));
    EXPECT_THAT(ids(friends().getFriendArray()), ElementsAre(1, 2));
    EXPECT_EQ(friends().getFriendArray()[0].look.sex, 1);
}

TEST_F(FriendModel, ARefusedFriendListStillSetsTheLimitAndTheSearchId) {
    // The refusal code does not stop the module from reading the other fields of the answer.
    answer(Command::FriendList, {{"ret", 266}, {"max_num_buddies", 40}, {"search_id", "777"}});
    EXPECT_EQ(friends().getTotalFriendNum(), 40);
    EXPECT_EQ(friends().getSearchID(), "777");
    EXPECT_THAT(posted(), ElementsAre(Event::FriendRequestFailed, Event::ErrorTip));

    // The same refusal without those fields resets both values, so the 40 and the "777" from
    // before do not linger.
    answer(Command::FriendList, {{"ret", 266}});
    EXPECT_EQ(friends().getTotalFriendNum(), 0);
    EXPECT_EQ(friends().getSearchID(), "");
}

TEST_F(FriendModel, AcceptingAFriendAgainLeavesOneRecord) {
    loadAll();
    // Operation 0 accepts and 1 declines. Player 2 is a friend already and must not be listed
    // twice, while player 3 leaves the requests without becoming a friend.
    answer(Command::ConfirmFriend, {{"dest_user_id", "2"}, {"confirm_op", 0}});
    answer(Command::ConfirmFriend, {{"dest_user_id", "3"}, {"confirm_op", 1}});
    EXPECT_THAT(ids(friends().getFriendArray()), ElementsAre(1, 2));
    EXPECT_TRUE(friends().getRequestDealWithArray().empty());
    EXPECT_EQ(payloadText(payloadOf(Event::FriendRequestHandled)), "3");

    // Asking player 4 takes them off the recommendations, but they are no friend until they
    // accept.
    answer(Command::RequestFriend, {{"dest_user_id", "4"}});
    EXPECT_TRUE(friends().getApplyArray().empty());
    EXPECT_FALSE(friends().isMyFriend(4));
}

TEST_F(FriendModel, ADeleteAnnouncesTheListsOnlyOnceAllWereLoaded) {
    // Nothing has been loaded yet, so there are no complete lists to announce and only the profile
    // event is posted.
    answer(Command::DeleteFriend, {{"dest_user_id", "1"}});
    EXPECT_THAT(posted(), ElementsAre(Event::ProfileReady));
    loadAll();
    answer(Command::DeleteFriend, {{"dest_user_id", "1"}});
    EXPECT_THAT(posted(), ElementsAre(Event::ProfileReady, Event::FriendListsLoaded));
    EXPECT_FALSE(friends().isMyFriend(1));
}

TEST_F(FriendModel, AClaimWithoutStaminaChangesNothingButTheFlag) {
    const int stamina = user().getCurStamina();
    // The answer names no gift and no stamina. The flag is still taken over, and the event carries
    // -1 in place of a list position.
    answer(Command::ClaimStaminaGift, {{"disable_recv", true}});
    EXPECT_EQ(user().getCurStamina(), stamina);
    EXPECT_TRUE(friends().isReceivingDisabled());
    EXPECT_EQ(payloadInt(payloadOf(Event::StaminaGiftClaimed)), -1);
    EXPECT_THAT(posted(), Not(Contains(Event::TextTip)));

    // The balance is the total sent in cur_stamina; adding got_stamina on top would give 4 more
    // instead of 2. The missing disable_recv clears the flag set before, and position 0 is a real
    // gift, unlike -1.
    answer(Command::ClaimStaminaGift,
           {{"del_pos", 0}, {"got_stamina", 2}, {"cur_stamina", stamina + 2}, {"last_calc_stamina_time", 5}});
    EXPECT_EQ(user().getCurStamina(), stamina + 2);
    EXPECT_FALSE(friends().isReceivingDisabled());
    EXPECT_EQ(payloadInt(payloadOf(Event::StaminaGiftClaimed)), 0);
}

TEST_F(FriendModel, GiftAnswersWithoutTheirCodeAreRefusals) {
    for (const auto command : {Command::SendStaminaGift, Command::StaminaGifts, Command::ClaimStaminaGift}) {
        forgetPosts();
        // The raw text goes out without the success code that the other tests get from answer(). A
        // missing code counts as a refusal, and the tip carries 1.
        post(command, std::string("{}"));
        EXPECT_THAT(posted(), ElementsAre(Event::ErrorTip)) << static_cast<int>(command);
        EXPECT_EQ(payloadInt(payloadOf(Event::ErrorTip)), 1);
    }
}

}  // namespace
