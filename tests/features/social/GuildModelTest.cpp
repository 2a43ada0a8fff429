/*
 * Plays server answers to the GuildModule and checks the player's own guild, the member and
 * applicant lists and the events that follow. The fixture first puts the player into guild 77 with
 * 100 credits, so each test starts from a known record. Some answers change that record or a list,
 * some only post an event, and some refusals still change a list. Each answer starts a new record
 * of events, so posted() shows what the latest one caused.
 */
#include <gmock/gmock.h>

#include "data/player/UserInfo.h"
#include "features/social/model/GuildModule.h"
#include "tests/support/PlayerTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Builds one entry of a member list. The three parts of battle_index add up to the fighting power,
// 100 + 20 + 3 = 123. Duty 0 is a plain member and 2 the vice president.
json::Value member(const char* userId, int duty) {
    return json::object({{"user_id", userId},
                         {"nick_name", std::string("M") + userId},
                         {"guild_duty", duty},
                         {"battle_index", json::array(std::vector{100, 20, 3})}});
}

class GuildModel : public PlayerTest {
protected:
    GuildModel() {
        // Called only to bring the module into being before the first answer arrives.
        guilds();
        answer(
            Command::GuildInfo,
            {{"guild_info",
              json::object({{"guild_id", "77"}, {"guild_name", "Foxes"}, {"guild_credits", 100}, {"guild_duty", 1}})}});
    }

    static GuildModule& guilds() { return *GuildModule::getInstance(); }

    // Answers with 300 credits, 50 current and 80 accumulated contribution and two ways to donate.
    // The donation test measures its new totals against these numbers and picks an option by its
    // position in this list.
    void status(int guildId, int ranking) {
        const json::Value options = list({
            json::object({{"currency", 1}, {"cost", 10000}, {"got_guild_credits", 10}, {"got_guild_contri", 10}}),
            json::object({{"currency", 2}, {"cost", 20}, {"got_guild_credits", 40}, {"got_guild_contri", 40}}),
        });
        answer(Command::GuildStatus, {{"guild_status", json::object({{"guild_id", std::to_string(guildId)},
                                                                     {"guild_credits", 300},
                                                                     {"ranking", ranking},
                                                                     {"cur_guild_contri", 50},
                                                                     {"accumu_guild_contri", 80},
                                                                     {"contri_info", options}})}});
    }
};

TEST_F(GuildModel, AStatusReadsAnUnrankedGuildAndANoneAsNoGuild) {
    // A ranking of -1 stands for an unranked guild and is stored as it is, without spoiling the
    // rest of the status.
    status(77, -1);
    EXPECT_THAT(posted(), ElementsAre(Event::GuildStatusLoaded));
    EXPECT_EQ(ownGuild().ranking, -1);
    EXPECT_EQ(ownGuild().credits, 300);
    EXPECT_EQ(guilds().getcurGuildContri(), 50);

    // A missing "ret" is a success here, unlike elsewhere.
    forgetPosts();
    // Guild id 0 means that the player has no guild: the id from the fixture is cleared, and no
    // event is posted.
    post(Command::GuildStatus, R"({"guild_status": {"guild_id": "0"}})");
    EXPECT_THAT(posted(), IsEmpty());
    EXPECT_EQ(ownGuild().guildId, 0u);
    post(Command::GuildInfo, R"({"guild_info": {"guild_id": "77"}})");
    EXPECT_EQ(ownGuild().guildId, 0u) << "without \"ret\" the record is refused";
}

TEST_F(GuildModel, ADonationCountsWhatTheNewTotalsAdd) {
    status(77, 3);
    // The award holds new totals, not amounts to add: 60 after 50 and 310 after 300 are gains of
    // 10 each. Adding them would give 110 and 610. Position 1 counts from zero, so it is the
    // second option that gets used up.
    answer(Command::DonateToGuild, {{"award", json::object({{"guild_contri", 60}, {"guild_credits", 310}})},
                                    {"donate_pos", 1},
                                    {"disable", true},
                                    {"accumu_guild_contri", 90}});
    EXPECT_THAT(posted(), ElementsAre(Event::TextTip, Event::GuildDonated));
    EXPECT_EQ(guilds().getcurGuildContri(), 60);
    EXPECT_EQ(guilds().getaccumuGuildContri(), 90);
    EXPECT_EQ(ownGuild().credits, 310);
    EXPECT_EQ(std::pair(guilds().getContridInfo()[0].used, guilds().getContridInfo()[1].used), std::pair(false, true));

    // An option that the status did not offer changes none.
    answer(Command::DonateToGuild, {{"award", json::object({{"guild_contri", 60}, {"guild_credits", 310}})},
                                    {"donate_pos", 7},
                                    {"disable", true}});
    EXPECT_FALSE(guilds().getContridInfo()[0].used);
}

TEST_F(GuildModel, ListsChangeTheirFirstMatchOnly) {
    // One answer serves two events, one for the members and one for the managed members.
    answer(Command::GuildMembers, {{"member_info", list({member("1", 1), member("2", 2), member("3", 0)})}});
    EXPECT_THAT(posted(), ElementsAre(Event::GuildMembersLoaded, Event::GuildManagedMembersLoaded));
    EXPECT_EQ(guilds().getMembers()[0].fightingPower(), 123);

    // Removing the vice president names nobody, whatever the answer says.
    answer(Command::SetViceChairman, {{"fire", true}, {"dest_user_id", "3"}});
    EXPECT_EQ(payloadText(payloadOf(Event::GuildViceChairmanChanged)), "0");
    // Member 2 held the post and falls back to a plain member, although the answer named member 3.
    EXPECT_EQ(guilds().getMemberByUserID(2)->duty, GuildDuty::Member);
    EXPECT_EQ(guilds().getMemberByUserID(3)->duty, GuildDuty::Member);
    // With fire set to false, the same command appoints the named member instead.
    answer(Command::SetViceChairman, {{"fire", false}, {"dest_user_id", "3"}});
    EXPECT_EQ(guilds().getVicePresident()->userId, 3u);

    // Nobody in the list has id 9. The event still passes the id on, and all three members stay.
    answer(Command::FireGuildMember, {{"dest_user_id", "9"}});
    EXPECT_EQ(payloadText(payloadOf(Event::GuildMemberFired)), "9");
    EXPECT_EQ(guilds().getMembers().size(), 3u);
    answer(Command::FireGuildMember, {{"dest_user_id", "2"}});
    // A lookup for a member who is gone gives null, so callers have to check the result.
    EXPECT_EQ(guilds().getMemberByUserID(2), nullptr);
}

TEST_F(GuildModel, ALapsedApplicationLeavesTheListAsItsTipShows) {
    answer(Command::GuildApplicants, {{"member_info", list({member("5", 0), member("6", 0)})}});
    // Code 362 is a refusal that still removes the applicant, so the error tip is followed by the
    // usual event and only player 6 remains.
    answer(Command::ConfirmGuildApplicant, {{"ret", 362}, {"dest_user_id", "5"}});
    EXPECT_THAT(posted(), ElementsAre(Event::ErrorTip, Event::GuildApplicantHandled));
    EXPECT_EQ(guilds().getApplicants().size(), 1u);

    // Code 304 is an ordinary refusal: the tip is shown and player 6 stays, which leaves someone
    // for the next answer to reject.
    answer(Command::ConfirmGuildApplicant, {{"ret", 304}, {"dest_user_id", "6"}});
    EXPECT_THAT(posted(), ElementsAre(Event::ErrorTip));
    // Rejecting everybody names no player, so the event carries "0" and the whole list is emptied.
    answer(Command::ConfirmGuildApplicant, {{"reject_all", true}});
    EXPECT_EQ(payloadText(payloadOf(Event::GuildApplicantHandled)), "0");
    EXPECT_THAT(guilds().getApplicants(), IsEmpty());
}

TEST_F(GuildModel, AChangedNoticeIsOnlyAnnounced) {
    answer(Command::SetGuildNotice, {{"guild_notice", "Donate daily"}});
    EXPECT_EQ(payloadText(payloadOf(Event::GuildNoticeChanged)), "Donate daily");
    // The new text travels only in the event. The guild record keeps its old, empty notice, so a
    // listener has to take the text from the payload.
    EXPECT_EQ(ownGuild().notice, "");
    // An upgrade, in contrast, is written into the record at once.
    answer(Command::UpgradeGuild, {{"guild_level", 3}, {"max_guild_members", 30}});
    EXPECT_EQ(std::pair(ownGuild().level, ownGuild().memberLimit), std::pair(3, 30));
    // A changed declaration is accepted silently; nothing may wait for an event from it.
    answer(Command::SetGuildDeclaration);
    EXPECT_THAT(posted(), IsEmpty());
}

}  // namespace
