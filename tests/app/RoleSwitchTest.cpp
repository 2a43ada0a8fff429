// What the models and screens keep of a role, against what the game forgets when a login brings another role: the
// new role finds each of them as the first start did. When a login forgets (another role, never the same one again)
// is UserInfo's, and its own test shows it; the realm switch journeys show the whole way.

#include <gmock/gmock.h>

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "app/Wiring.h"
#include "data/DataHooks.h"
#include "data/player/TipsModule.h"
#include "data/player/UserInfo.h"
#include "engine/scene/Scene.h"
#include "features/battle/sim/BattleJson.h"
#include "features/battle/sim/BattleModule.h"
#include "features/campaign/model/WorldMapModule.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/equipment/model/EuipGrowupModule.h"
#include "features/equipment/model/PieceCollectionModule.h"
#include "features/equipment/model/StrengthModule.h"
#include "features/heroes/model/ChurchModule.h"
#include "features/heroes/model/ExtractCardModule.h"
#include "features/heroes/model/FeedHeroModule.h"
#include "features/heroes/model/HeroesModule.h"
#include "features/heroes/model/SkillModule.h"
#include "features/home/model/AvatarModule.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "features/pvp/model/MSBattleModule.h"
#include "features/pvp/model/PVPTavernActModule.h"
#include "features/pvp/model/RewardsModule.h"
#include "features/pvp/model/SinglePVPModule.h"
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

// Tests a change of role in two ways: by asking each model whether it still has anything, and by
// comparing what the game sends and shows with a first run. anotherRoleLogsIn() is the step under
// test in both. The models are singletons, so whatever one step of a test leaves in them is there
// for the next until a role is forgotten.
class RoleSwitch : public PlayerTest {
protected:
    // What one model keeps: `keep` gives it a role's data, and `kept` tells whether any of it is still there.
    struct Kept {
        const char* what;
        // Feeds the check that every model is tried. It is empty for data that belongs to no
        // model, such as the tavern map's place.
        std::vector<std::type_index> models;  // whose data it is
        std::function<void()> keep;
        // Must be true while any single piece is left. Cases with several pieces therefore join
        // them with ||, so that a model which forgets all but one still fails.
        std::function<bool()> kept;
    };

    RoleSwitch() { wireGame(); }
    // Sends nothing, so that the next test finds the network as it was.
    ~RoleSwitch() override {
        // Stands in the destructor so that it holds for every test of the fixture. The queued
        // commands are printed to show which request was left behind.
        EXPECT_TRUE(Net::getInstance()->isIdle()) << testing::PrintToString(Net::getInstance()->queuedCommands());
    }

    // As UserInfo does when a login brings another role.
    static void anotherRoleLogsIn() {
        // The models are one half of a switch, and the hooks, run after them, are the other.
        // Leaving out either would try only part of what a login does.
        forgetRoleInEveryModel();
        for (const auto& forget : dataHooks().forgetRole) forget();
    }

    // The duel is a temporary that lives until its information has been turned into JSON, so
    // nothing of it has to be kept.
    static json::Value duelField() { return toJson(Duel().info); }

    // Makes a type's name readable for a failure message. The buffer comes from malloc(), which is
    // why it goes back through free() and not delete. When the status is not 0 there is no buffer,
    // and the raw name is used.
    static std::string demangled(std::type_index type) {
        int status = 0;
        const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                          std::free);
        return status == 0 ? name.get() : type.name();
    }

    // A friend as the server lists one, with the id as text: buddy(1) has the user_id "1" and the
    // name "p1".
    static json::Value buddy(int id) {
        return json::object(
            {{"user_id", std::to_string(id)}, {"nick_name", "p" + std::to_string(id)}, {"cur_avatar", json::object()}});
    }
};

// Works in two passes. The first makes every listed model and checks that each one keeping a role
// is named by some case; the second plays the cases one by one. Data gets in through a server's
// answer, a posted event or a setter, whichever the case calls for.
TEST_F(RoleSwitch, AnotherRoleFindsEachModelAsTheFirstStartDid) {
    // Called late, from within a case, so building the table of cases fetches no model. The cases
    // copy these two by value.
    const auto bounties = [] { return RewardsModule::getInstance(); };
    const auto friends = [] { return FriendModule::getInstance(); };
    const Kept models[] = {
        {"the bounties",
         {typeid(RewardsModule)},
         [this] {
             answer(Command::BountyList,
                    {{"task", list({json::object(
                                  {{"task_id", 101}, {"start_time", 5}, {"remain_time", 600}, {"seq_id", "9"}})})}});
             // Names the same task 101 and seq_id "9" as the list before it, so it has to come
             // second, when the model already knows that bounty.
             answer(Command::BountyPush, {{"updated_task", json::object({{"task_id", 101}, {"seq_id", "9"}})}});
         },
         [=] {
             return bounties()->isLoaded() || bounties()->getStartedReward() ||
                    bounties()->getTheLatestStartingReward().has_value();
         }},
        {"the friends",
         {typeid(FriendModule)},
         [this] {
             // Each answer brings one friend of its own, 1, 2 and 3, so that none of the three
             // lists stays empty; the limit of 30 is a fourth thing to forget.
             answer(Command::FriendList, {{"buddy", list({buddy(1)})}, {"max_num_buddies", 30}});
             answer(Command::FriendRequests, {{"buddy", list({buddy(2)})}});
             answer(Command::RecommendedFriends, {{"buddy", list({buddy(3)})}});
         },
         [=] {
             return friends()->getNowFriendNum() > 0 || !friends()->getRequestDealWithArray().empty() ||
                    !friends()->getApplyArray().empty() || friends()->getTotalFriendNum() > 0;
         }},
        {"the attacks on the player",
         {typeid(BattleModule)},
         [this] {
             answer(Command::BeingBattledPush, {{"user_id", "77"}, {"battle_info", json::object()}});
         },
         [] {
             const auto& battles = *BattleModule::getInstance();
             return battles.getTotalBeBattledCount() > 0 || battles.getNowBeBattledCount() > 0 ||
                    !battles.getEnemyArray().empty();
         }},
        {"the brawl",
         {typeid(PVPTavernActModule)},
         [] {
             // One blank entry is enough, for kept() asks only whether there is a table and not
             // what it says.
             PVPTavernActModule::getInstance()->setTodayCompeteDic({{0, {}}});
         },
         [] {
             const auto& brawl = *PVPTavernActModule::getInstance();
             return brawl.getTodayCompeteDic() || brawl.getYesterdCompeteDic() || brawl.getTodayRecordArray() ||
                    brawl.getYesterdayRecordArray();
         }},
        {"the guild's donations",
         {typeid(GuildModule)},
         [] { GuildModule::getInstance()->setContridInfo({{}}); },
         [] { return !GuildModule::getInstance()->getContridInfo().empty(); }},
        {"the mail",
         {typeid(MailModule)},
         [this] {
             answer(Command::SystemMailList, {{"sys_mail", list({json::object({{"mail_id", "3"}})})}});
         },
         [] { return !MailModule::getInstance()->getMails(MailType::System).empty(); }},
        {"the new heroes, items and skills",
         {typeid(HeroesModule), typeid(EquipmentsBagModule), typeid(SkillModule)},
         [] {
             // Three models hear one event each, and they are judged together: a single mark left
             // in any of them fails the case.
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
         {typeid(PieceCollectionModule)},
         [this] {
             // Even an empty list counts as loaded, so this tries the flag by itself, with no
             // fragment behind it.
             answer(Command::FragmentList, {{"item_chip", list({})}});
         },
         [] { return PieceCollectionModule::getInstance()->isLoaded(); }},
        {"the star ranking",
         {typeid(WorldMapModule)},
         [this] {
             answer(Command::StarRanking, {{"star_count", 12}, {"ranking", 3}});
         },
         [] { return campaign().getStarRankingList().MyStarCount > 0; }},
        {"the moles",
         {typeid(WhacAmoleModule)},
         [this] {
             answer(Command::MoleStatus, {{"max_bg_score", 900}, {"cur_bg_score", 300}});
         },
         [] {
             const auto& moles = *WhacAmoleModule::getInstance();
             return moles.getHistoryBestScore() > 0 || moles.getTodayBestScore() > 0;
         }},
        {"the altars",
         {typeid(ExtractCardModule)},
         [this] {
             // The only altar sent is the one with id 0, and getEquipCostDiamond() takes its price
             // from there.
             answer(Command::AltarList, {{"altar_info", list({json::object({{"altar_id", 0}, {"call_cost", 280}})})}});
         },
         [] { return ExtractCardModule::getInstance()->getEquipCostDiamond() > 0; }},
        {"the arena and the match board",
         {typeid(SinglePVPModule), typeid(MSBattleModule)},
         [] {
             SinglePVPModule::getInstance()->setPromotion(true);
             MSBattleModule::getInstance()->setValidBeatTime(4);
         },
         [] {
             return SinglePVPModule::getInstance()->getPromotion() || MSBattleModule::getInstance()->getValidBeatTime();
         }},
        {"the clothes owned",
         {typeid(AvatarModule)},
         [this] {
             answer(Command::OwnedAvatars, {{"avatar_id", list({KnightsMail})}});
         },
         [] { return !AvatarModule::getInstance()->getAllHaveAvatar().empty(); }},
        {"the sign-in awards",
         {typeid(ActivitieRewardModule)},
         [this] {
             answer(Command::SignInAwards, {{"award_state", list({json::object({{"id", 1}})})}});
         },
         [] { return !activities().m_signInAwards.empty(); }},
        {"the lake",
         {typeid(FishModule)},
         [] { FishModule::getInstance()->m_fgIdx = 3; },
         [] { return FishModule::getInstance()->m_fgIdx != 0; }},
        {"the profile looked at",
         {typeid(OtherInfoModule)},
         [this] {
             answer(Command::PlayerProfile, {{"nick_name", "Rook"}, {"level", 30}});
         },
         [] { return !OtherInfoModule::getInstance()->getName().empty(); }},
        {"the store's offers",
         {typeid(ShopModule)},
         [this] {
             answer(Command::ShopItems,
                    {{"store_type", static_cast<int>(StoreType::Normal)}, {"item", list({json::object({{"id", 1}})})}});
         },
         [] { return !shop().offers(StoreType::Normal).empty(); }},
        {"the crit chance of feeding",
         {typeid(FeedHeroModule)},
         [this] {
             // The position has to match the one asked for in kept(), getCrit(1). The chance and
             // the crit itself are separate, and either one left over fails the case.
             answer(Command::FeedHero, {{"play_pos", 1}, {"crit_prob", 0.15}, {"crit", true}});
         },
         [] { return FeedHeroModule::getInstance()->getCrit(1) != 0 || FeedHeroModule::getInstance()->isCrit(); }},
        {"the badges",
         {typeid(TipsModule)},
         [this] {
             answer(Command::TodoStatusPush, {{"unread_mails", 3}, {"has_fishing_award", true}});
         },
         [] {
             return TipsModule::getInstance()->getUnreadMail() > 0 || TipsModule::getInstance()->getHasFishingAward();
         }},
        {"the chat lines",
         {typeid(ChatModule)},
         [this] {
             answer(Command::ChatPush, {{"msg_type", 4}, {"data", "hello"}, {"user_id", "7"}});
         },
         [] { return !ChatModule::getInstance()->getLines(ChatChanel::World).empty(); }},
        {"the guides finished",
         {typeid(BeginnerGuideModule)},
         [this] {
             // The test is turned round here: data is kept when the guide no longer counts as
             // unfinished, and a new role must find it unfinished again.
             answer(Command::FinishedGuides, {{"task_id", list({static_cast<int>(Guide::Opening)})}});
         },
         [] { return !guides().isUnfinishedById(Guide::Opening); }},
        {"the last battle's field",
         {typeid(BattleModule)},
         [] { BattleModule::getInstance()->setBattleFieldMessage(duelField()); },
         [] { return BattleModule::getInstance()->canBeFought(); }},
        {"the line-up's power",
         {typeid(UserInfo)},
         [] { user().setFighting(2, 900); },
         [] { return user().getFighting(2) != 0; }},
        {"the links a breakthrough cut",
         {typeid(ChurchModule)},
         [this] {
             answer(Command::BreakThrough, {{"hero", json::object({{"pos", 1}, {"bp_pos", 4}})}});
             // It asks for the heroes' figures again, which nobody here answers.
             Net::getInstance()->end();
         },
         [] { return ChurchModule::getInstance()->stageLinksCleared(); }},
        {"the equipment sent to be powered up",
         {typeid(EuipGrowupModule)},
         [] { EuipGrowupModule::getInstance()->setPowerUpE(PropMes::create()); },
         [] { return EuipGrowupModule::getInstance()->getPowerUpE() != nullptr; }},
        {"the workshop's next hole and recipe",
         {typeid(StrengthModule)},
         [] { StrengthModule::getInstance()->setNextRemovePos(2); },
         [] { return StrengthModule::getInstance()->getNextRemovePos().has_value(); }},
        {"the tavern map's place",
         {},
         [] {
             // A static of the screen's class, so it outlasts the screen that set it. Any x other
             // than 0 would do.
             TavernUI::s_mapOffset = {-300, 0};
         },
         [] { return TavernUI::s_mapOffset.x != 0; }},
    };

    // Every model of the game, made as a first start would, is tried here unless it says that it keeps no role: a new
    // one that keeps something fails this until it is tried, and then if another role finds what it kept.
    std::set<std::type_index> tried;
    // The coverage is read from the cases themselves, so there is no second list to keep up. A
    // model may be named by several cases, as BattleModule is, and counts once.
    for (const Kept& model : models) tried.insert(model.models.begin(), model.models.end());
    for (const ListedModel& listed : listedModels()) {
        listed.make();  // a model hears its answers once it is made
        // Shows that a model is named, not that all it keeps is tried: a new field in a model
        // already listed needs a case of its own or a further condition in kept(). Being an
        // EXPECT, it names every missing model in one run.
        EXPECT_TRUE(!listed.keepsRole || tried.contains(listed.type))
            << demangled(listed.type) << " keeps a role, and nothing here tries what it keeps";
    }

    for (const Kept& model : models) {
        model.keep();
        // Stops the test when nothing was taken in, since the check after the switch would then
        // pass and prove nothing.
        ASSERT_TRUE(model.kept()) << model.what << " took nothing to keep";
        // Also clears the ground for the next case, which works on the same singletons.
        anotherRoleLogsIn();
        EXPECT_FALSE(model.kept()) << "another role found " << model.what;
    }
}

// A role plays what fills the models, through their own requests and the answers to them, and another role logs in
// straight after: what it then sends, and the seats that it is shown, are what a fresh start of the game gives it.
TEST_F(RoleSwitch, AnotherRoleSendsAndIsShownWhatAFreshStartGives) {
    // These references are used across every change of role below, which holds only as long as
    // forgetting resets a model in place and does not replace it.
    auto& fishing = *FishModule::getInstance();
    auto& moles = *WhacAmoleModule::getInstance();
    // No holder gives a free seat; seat("77") gives a taken one with the user_id "77".
    const auto seat = [](const std::string& holder) {
        return holder.empty() ? json::object({{"empty", true}})
                              : json::object({{"empty", false}, {"user_id", holder}, {"avatar", json::object()}});
    };
    const std::string me = std::to_string(user().getUserId());

    // Each play leaves another kind of trace for the switch to wipe out: a mission half collected,
    // a round's token and a seat of one's own.
    const struct {
        const char* what;
        std::function<void()> play;
    } plays[] = {
        {"one of a mission's two slots picked up",
         [&] {
             answer(Command::StageLayout,
                    {{"stage_slot", list({json::object({{"id", 5}}), json::object({{"id", 6}})})}});
             // Two slots are laid out, 5 and 6, and only 5 is picked up, so the mission is left
             // with one to go.
             campaign().pickUpItems(101, 0, 2, 5);
         }},
        {"a mole game begun",
         [&] {
             moles.sendMesBeginGame();
             // The token belongs to this round. Should the next role's score report still carry
             // "round-1", its body would differ from the fresh one.
             answer(Command::BeginMoleGame, {{"token", "round-1"}});
         }},
        {"a seat fought for and won",
         [&] {
             answer(Command::FisheryState, {{"fishing_seat", list({seat("77")})}});
             fishing.grabFishingSeat(0);
             // The seat at index 0 starts with player 77 and comes back under the player's own id,
             // so the model has both a fight and a seat to forget.
             answer(Command::FishingBattleResult, {{"fishing_seat", seat(me)}});
         }},
    };

    // Picks up a mission's last slot, reports a mole score, and comes back from a battle for a seat.
    const auto playsOn = [&] {
        // The same steps with the same figures on every call, so that a difference in the text
        // below can come only from what the models remembered beforehand.
        campaign().pickUpItems(102, 1, 0, 7);
        moles.sendMesGetScore(300, 1);
        // One seat is free and the other is a stranger's: neither belongs to the player, whatever
        // the role before had won.
        answer(Command::FisheryState, {{"fishing_seat", list({seat(""), seat("88")})}});
        fishing.sendBattleOver(true, 4);
        // Takes the place of the battle's scene, from which the next call comes back.
        director().pushScene(engine::Scene::create());
        fishing.showBattleOverCall();

        // Puts all that is compared into one text: a line for each queued request, with its number
        // and body, and then a line for each seat. A free seat reads "free" and one held by 88
        // reads "88", so a failure shows the very line that differs.
        std::string seen;
        for (const auto& [command, body] : Net::getInstance()->queuedRequests()) {
            seen += std::to_string(command) + " " + body + "\n";
        }
        for (const auto& each : fishing.seats())
            seen += each->m_isEmpty ? "free\n" : std::to_string(each->m_userId) + "\n";
        // Only after the queue has been read, for this empties it. The next call then lists its
        // own requests alone.
        Net::getInstance()->end();
        return seen;
    };

    // The yardstick, taken before any of the plays. playsOn() leaves traces of its own, so a
    // switch has to follow it here as well as at the end of each round.
    const std::string fresh = playsOn();
    anotherRoleLogsIn();
    for (const auto& [what, play] : plays) {
        play();
        // Drops what the play itself asked for, which would otherwise stand in front of the new
        // role's requests in the text.
        Net::getInstance()->end();
        anotherRoleLogsIn();
        EXPECT_EQ(playsOn(), fresh) << "after " << what;
        // Removes what playsOn() left, so that the next play starts from the same ground as the
        // first.
        anotherRoleLogsIn();
    }
}

// The list of friends that comes first announces the three only once the other two have come for this role too.
TEST_F(RoleSwitch, AnotherRolesFriendListsAreLoadedOnlyOnceAllThreeCame) {
    // Two of the lists are empty and still count as loaded: what matters is that an answer came,
    // not what was in it.
    const auto loadAll = [this] {
        answer(Command::FriendList, {{"buddy", list({buddy(1)})}});
        answer(Command::FriendRequests, {{"buddy", list({})}});
        answer(Command::RecommendedFriends, {{"buddy", list({})}});
    };
    // Makes the model before the first answer, so that it is there to hear it.
    FriendModule::getInstance();
    loadAll();
    anotherRoleLogsIn();
    // Leaves out the events of the loading, so that posted() holds only what the deletion brings.
    forgetPosts();
    // The deletion serves as a probe. It brings ProfileReady either way, and FriendListsLoaded
    // after it only when all three lists are in. The new role has had none yet, so a flag left
    // over from the old one would show as a second event.
    answer(Command::DeleteFriend, {{"dest_user_id", "1"}});
    EXPECT_THAT(posted(), ElementsAre(Event::ProfileReady));

    loadAll();
    forgetPosts();
    answer(Command::DeleteFriend, {{"dest_user_id", "1"}});
    // With the three lists in for the new role, the same probe brings both events, in this order.
    // This shows that forgetting has not silenced the announcement for good.
    EXPECT_THAT(posted(), ElementsAre(Event::ProfileReady, Event::FriendListsLoaded));
}

}  // namespace
