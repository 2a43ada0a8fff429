// What the models and screens keep of a role, against what the game forgets when a login brings another role: the
// new role finds each of them as the first start did. When a login forgets (another role, never the same one again)
// is UserInfo's, and its own test shows it; the realm switch journeys show the whole way.

#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "app/Wiring.h"
#include "data/DataHooks.h"
#include "data/player/TipsModule.h"
#include "data/player/UserInfo.h"
#include "features/battle/sim/BattleJson.h"
#include "features/battle/sim/BattleModule.h"
#include "features/campaign/model/WorldMapModule.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/equipment/model/PieceCollectionModule.h"
#include "features/heroes/model/ExtractCardModule.h"
#include "features/heroes/model/FeedHeroModule.h"
#include "features/heroes/model/HeroesModule.h"
#include "features/heroes/model/SkillModule.h"
#include "features/home/model/AvatarModule.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "features/pvp/model/MSBattleModule.h"
#include "features/pvp/model/PVPTavernActModule.h"
#include "features/pvp/model/RewardsModule.h"
#include "features/pvp/ui/TavernUI.h"
#include "features/shop/model/ActivitieRewardModule.h"
#include "features/shop/model/ShopModule.h"
#include "features/sidegames/model/FishModule.h"
#include "features/sidegames/model/WhacAmoleModule.h"
#include "features/social/model/ChatModule.h"
#include "features/social/model/FriendModule.h"
#include "features/social/model/GuildModule.h"
#include "features/social/model/MailModule.h"
#include "features/social/model/OtherInfoModule.h"
#include "net/Net.h"
#include "tests/features/battle/sim/Duel.h"
#include "tests/support/PlayerTest.h"

using testing::ElementsAre;

namespace {

class RoleSwitch : public PlayerTest {
protected:
    // What one model keeps: `keep` gives it a role's data, and `kept` tells whether any of it is still there.
    struct Kept {
        const char* what;
        std::function<void()> keep;
        std::function<bool()> kept;
    };

    RoleSwitch() { wireGame(); }
    // Sends nothing, so that the next test finds the network as it was.
    ~RoleSwitch() override { EXPECT_TRUE(Net::getInstance()->isIdle()); }

    // As UserInfo does when a login brings another role.
    static void anotherRoleLogsIn() {
        forgetRoleInEveryModel();
        for (const auto& forget : dataHooks().forgetRole) forget();
    }

    static json::Value duelField() { return toJson(Duel().info); }

    static json::Value buddy(int id) {
        return json::object(
            {{"user_id", std::to_string(id)}, {"nick_name", "p" + std::to_string(id)}, {"cur_avatar", json::object()}});
    }
};

TEST_F(RoleSwitch, AnotherRoleFindsEachModelAsTheFirstStartDid) {
    const auto bounties = [] { return RewardsModule::getInstance(); };
    const auto friends = [] { return FriendModule::getInstance(); };
    const Kept models[] = {
        {"the bounties",
         [this] {
             answer(Command::BountyList,
                    {{"task", list({json::object(
                                  {{"task_id", 101}, {"start_time", 5}, {"remain_time", 600}, {"seq_id", "9"}})})}});
             answer(Command::BountyPush, {{"updated_task", json::object({{"task_id", 101}, {"seq_id", "9"}})}});
         },
         [=] {
             return bounties()->isLoaded() || bounties()->getStartedReward() ||
                    bounties()->getTheLatestStartingReward().has_value();
         }},
        {"the friends",
         [this] {
             answer(Command::FriendList, {{"buddy", list({buddy(1)})}, {"max_num_buddies", 30}});
             answer(Command::FriendRequests, {{"buddy", list({buddy(2)})}});
             answer(Command::RecommendedFriends, {{"buddy", list({buddy(3)})}});
         },
         [=] {
             return friends()->getNowFriendNum() > 0 || !friends()->getRequestDealWithArray().empty() ||
                    !friends()->getApplyArray().empty() || friends()->getTotalFriendNum() > 0;
         }},
        {"the attacks on the player",
         [this] {
             answer(Command::BeingBattledPush, {{"user_id", "77"}, {"battle_info", json::object()}});
         },
         [] {
             const auto& battles = *BattleModule::getInstance();
             return battles.getTotalBeBattledCount() > 0 || battles.getNowBeBattledCount() > 0 ||
                    !battles.getEnemyArray().empty();
         }},
        {"the brawl",
         [] {
             PVPTavernActModule::getInstance()->setTodayCompeteDic({{0, {}}});
         },
         [] {
             const auto& brawl = *PVPTavernActModule::getInstance();
             return brawl.getTodayCompeteDic() || brawl.getYesterdCompeteDic() || brawl.getTodayRecordArray() ||
                    brawl.getYesterdayRecordArray();
         }},
        {"the guild's donations", [] { GuildModule::getInstance()->setContridInfo({{}}); },
         [] { return !GuildModule::getInstance()->getContridInfo().empty(); }},
        {"the mail",
         [this] {
             answer(Command::SystemMailList, {{"sys_mail", list({json::object({{"mail_id", "3"}})})}});
         },
         [] { return !MailModule::getInstance()->getMails(MailType::System).empty(); }},
        {"the new heroes, items and skills",
         [] {
             post(Event::MarkNewHero, 2);
             post(Event::MarkNewItem, 4);
             post(Event::MarkNewSkill, 1);
         },
         [] {
             return HeroesModule::getInstance()->getNewHero().count() > 0 ||
                    EquipmentsBagModule::getInstance()->getNewItem().count() > 0 ||
                    SkillModule::getInstance()->getNewSkillOpen().count() > 0;
         }},
        {"the fragments",
         [this] {
             answer(Command::FragmentList, {{"item_chip", list({})}});
         },
         [] { return PieceCollectionModule::getInstance()->isLoaded(); }},
        {"the star ranking",
         [this] {
             answer(Command::StarRanking, {{"star_count", 12}, {"ranking", 3}});
         },
         [] { return campaign().getStarRankingList().MyStarCount > 0; }},
        {"the moles",
         [this] {
             answer(Command::MoleStatus, {{"max_bg_score", 900}, {"cur_bg_score", 300}});
         },
         [] {
             const auto& moles = *WhacAmoleModule::getInstance();
             return moles.getHistoryBestScore() > 0 || moles.getTodayBestScore() > 0;
         }},
        {"the altars",
         [this] {
             answer(Command::AltarList, {{"altar_info", list({json::object({{"altar_id", 0}, {"call_cost", 280}})})}});
         },
         [] { return ExtractCardModule::getInstance()->getEquipCostDiamond() > 0; }},
        {"the arena and the match board",
         [] {
             SinglePVPModule::getInstance()->setPromotion(true);
             MSBattleModule::getInstance()->setValidBeatTime(4);
         },
         [] {
             return SinglePVPModule::getInstance()->getPromotion() || MSBattleModule::getInstance()->getValidBeatTime();
         }},
        {"the clothes owned",
         [this] {
             answer(Command::OwnedAvatars, {{"avatar_id", list({KnightsMail})}});
         },
         [] { return !AvatarModule::getInstance()->getAllHaveAvatar().empty(); }},
        {"the sign-in awards",
         [this] {
             answer(Command::SignInAwards, {{"award_state", list({json::object({{"id", 1}})})}});
         },
         [] { return !activities().m_signInAwards.empty(); }},
        {"the lake", [] { FishModule::getInstance()->m_fgIdx = 3; },
         [] { return FishModule::getInstance()->m_fgIdx != 0; }},
        {"the profile looked at",
         [this] {
             answer(Command::PlayerProfile, {{"nick_name", "Rook"}, {"level", 30}});
         },
         [] { return !OtherInfoModule::getInstance()->getName().empty(); }},
        {"the store's offers",
         [this] {
             answer(Command::ShopItems,
                    {{"store_type", static_cast<int>(StoreType::Normal)}, {"item", list({json::object({{"id", 1}})})}});
         },
         [] { return !shop().offers(StoreType::Normal).empty(); }},
        {"the crit chance of feeding",
         [this] {
             answer(Command::FeedHero, {{"play_pos", 1}, {"crit_prob", 0.15}, {"crit", true}});
         },
         [] { return FeedHeroModule::getInstance()->getCrit(1) != 0 || FeedHeroModule::getInstance()->isCrit(); }},
        {"the badges",
         [this] {
             answer(Command::TodoStatusPush, {{"unread_mails", 3}, {"has_fishing_award", true}});
         },
         [] {
             return TipsModule::getInstance()->getUnreadMail() > 0 || TipsModule::getInstance()->getHasFishingAward();
         }},
        {"the chat lines",
         [this] {
             answer(Command::ChatPush, {{"msg_type", 4}, {"data", "hello"}, {"user_id", "7"}});
         },
         [] { return !ChatModule::getInstance()->getLines(ChatChanel::World).empty(); }},
        {"the guides finished",
         [this] {
             answer(Command::FinishedGuides, {{"task_id", list({static_cast<int>(Guide::Opening)})}});
         },
         [] { return !guides().isUnfinishedById(Guide::Opening); }},
        {"the last battle's field", [] { BattleModule::getInstance()->setBattleFieldMessage(duelField()); },
         [] { return BattleModule::getInstance()->canBeFought(); }},
        {"the line-up's power", [] { user().setFighting(2, 900); }, [] { return user().getFighting(2) != 0; }},
        {"the tavern map's place",
         [] {
             TavernUI::s_mapOffset = {-300, 0};
         },
         [] { return TavernUI::s_mapOffset.x != 0; }},
    };

    for (const Kept& model : models) {
        (void)model.kept();  // a model hears its answers once it is made
        model.keep();
        ASSERT_TRUE(model.kept()) << model.what << " took nothing to keep";
        anotherRoleLogsIn();
        EXPECT_FALSE(model.kept()) << "another role found " << model.what;
    }
}

// The list of friends that comes first announces the three only once the other two have come for this role too.
TEST_F(RoleSwitch, AnotherRolesFriendListsAreLoadedOnlyOnceAllThreeCame) {
    const auto loadAll = [this] {
        answer(Command::FriendList, {{"buddy", list({buddy(1)})}});
        answer(Command::FriendRequests, {{"buddy", list({})}});
        answer(Command::RecommendedFriends, {{"buddy", list({})}});
    };
    FriendModule::getInstance();
    loadAll();
    anotherRoleLogsIn();
    forgetPosts();
    answer(Command::DeleteFriend, {{"dest_user_id", "1"}});
    EXPECT_THAT(posted(), ElementsAre(Event::ProfileReady));

    loadAll();
    forgetPosts();
    answer(Command::DeleteFriend, {{"dest_user_id", "1"}});
    EXPECT_THAT(posted(), ElementsAre(Event::ProfileReady, Event::FriendListsLoaded));
}

}  // namespace
