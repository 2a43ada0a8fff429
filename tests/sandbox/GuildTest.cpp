/*
 * Tests guilds from three sides: the president who founds one, an applicant without a guild, and
 * members with or without an office. Each test starts with a guild called Foxes led by the test's
 * own player and with one simulated applicant waiting, who has to be confirmed before a test can
 * use it as a member. Later tests page through the lists, donate, let a second real player join,
 * and move the clock to see what simulated members do by themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

class GuildTest : public SandboxTest {
protected:
    // The control command makes the applicant and chooses who it is, so the id has to be read back
    // from the list. That works only for the president of an existing guild, hence the order.
    GuildTest() {
        becomeVeteran();
        ask(Command::CreateGuild, json::object({{"guild_name", "Foxes"}, {"hire_content", "Quick%20and%20clever."}}));
        m_game->control("guild", json::object({{"user_id", json::decimal(m_me)}, {"applicants", 1}}));
        applicant = json::getUInt64(json::at(ask(Command::GuildApplicants)["member_info"], 0), "user_id");
    }

    // Returns the code of a request by any player, where an answer without one counts as -1.
    RetCode resultAs(PlayerId player, Command command, const json::Value& body = json::object()) {
        return RetCode{json::getInt(m_game->handle(command, player, body), "ret", -1)};
    }

    std::uint64_t guildIdOf() { return json::getUInt64(ask(Command::GuildInfo)["guild_info"], "guild_id"); }

    PlayerId applicant = 0;
};

TEST_F(GuildTest, ANameIsCheckedAsItWasTyped) {
    // Guild 0 asks for the player's own guild.
    const auto guild = ask(Command::GuildInfo, json::object({{"guild_id", "0"}}))["guild_info"];
    EXPECT_EQ(json::getString(guild, "guild_name"), "Foxes");
    EXPECT_EQ(json::getString(guild, "hire_content"), "Quick and clever.");
    // A duty of 1 is the president's; a plain member has 0, as the test with two real players
    // shows.
    EXPECT_EQ(json::getInt(guild, "guild_duty"), 1);

    // As the applicant, who has no guild.
    const auto none = askAs(applicant, Command::GuildInfo, json::object({{"guild_id", "0"}}));
    // Without a guild the answer is still a guild, with 0 as its id.
    EXPECT_EQ(json::getString(none["guild_info"], "guild_id"), "0");
    // The first two are typed as "Odd%s" and "Two words", which shows only after decoding. Foxes
    // exists already, and Eightchr has eight letters. Any refusal will do, as the test does not
    // fix the code.
    for (const char* name : {"Odd%25s", "Two%20words", "Foxes", "Eightchr", "idiot"}) {
        EXPECT_NE(
            resultAs(applicant, Command::CreateGuild, json::object({{"guild_name", name}, {"hire_content", "x"}})),
            RetCode::OK)
            << name;
    }
}

TEST_F(GuildTest, OnlyOfficersRunTheGuild) {
    // A confirm_op of 0 accepts the applicant, which makes two members with the president.
    ask(Command::ConfirmGuildApplicant,
        json::object({{"dest_user_id", json::decimal(applicant)}, {"reject_all", false}, {"confirm_op", 0}}));
    EXPECT_EQ(ask(Command::GuildMembers)["member_info"].size(), 2u);

    // Each request is complete, so that the missing office is what stands in its way. One that got
    // through would also spoil the steps below, which need the guild and both of its members.
    const std::pair<Command, json::Value> officersWork[] = {
        {Command::GuildApplicants, json::object()},
        {Command::UpgradeGuild, json::object()},
        {Command::SetGuildNotice, json::object({{"guild_notice", "Mine%21"}})},
        {Command::SetGuildDeclaration, json::object({{"hire_content", "Mine%21"}})},
        {Command::FireGuildMember, json::object({{"dest_user_id", json::decimal(m_me)}})},
        {Command::SetViceChairman, json::object({{"dest_user_id", json::decimal(applicant)}, {"fire", false}})},
        {Command::DisbandGuild, json::object()},
    };
    for (const auto& [command, body] : officersWork) {
        EXPECT_EQ(resultAs(applicant, command, body), RetCode::E_INVALID_OP) << static_cast<int>(command);
    }

    // A vice president may expel, but not appoint or disband.
    ask(Command::SetViceChairman, json::object({{"dest_user_id", json::decimal(applicant)}, {"fire", false}}));
    // The same member asks again, now as vice president.
    EXPECT_EQ(resultAs(applicant, Command::DisbandGuild), RetCode::E_INVALID_OP);
    EXPECT_EQ(resultAs(applicant, Command::FireGuildMember, json::object({{"dest_user_id", json::decimal(m_me)}})),
              RetCode::E_INVALID_OP)
        << "not the president";
    // The list now opens for the vice president. It is empty because the only applicant has become
    // a member.
    EXPECT_EQ(askAs(applicant, Command::GuildApplicants)["member_info"].size(), 0u);
}

TEST_F(GuildTest, APageIncludesBothEnds) {
    // Positions 0 to 9 are ten guilds, so the end counts as well, and the next page has to start
    // at 10.
    const auto page = ask(Command::GuildList, json::object({{"start_pos", 0}, {"end_pos", 9}}))["guild_info"];
    ASSERT_EQ(page.size(), 10u);
    const auto next = ask(Command::GuildList, json::object({{"start_pos", 10}, {"end_pos", 19}}))["guild_info"];
    EXPECT_GT(next.size(), 0u);
    // If the end of one page were also the start of the next, the two ids would be equal.
    EXPECT_NE(json::getString(json::at(page, 9), "guild_id"), json::getString(json::at(next, 0), "guild_id"));
    // Best first, and those without a rank after all that have one.
    std::vector<int> order;
    for (const auto& guild : json::elements(page)) {
        const int ranking = json::getInt(guild, "ranking");
        // A guild without a rank has a negative number, which would sort first. As 1000 it comes
        // after the ranked guilds of a page of ten.
        order.push_back(ranking < 0 ? 1000 : ranking);
    }
    EXPECT_TRUE(std::ranges::is_sorted(order)) << json::write(page);
}

// Pages are asked for by numbers that the client chose; none of them may overflow or list more than is there.
TEST_F(GuildTest, PagesHoldForAnyStartAndEnd) {
    constexpr int most = INT_MAX, least = INT_MIN;
    const auto shown = [&](Command command, int start, int end, const char* list) {
        return ask(command, json::object({{"start_pos", start}, {"end_pos", end}}))[list].size();
    };
    // These two requests are meant to be wide enough for the whole lists; their sizes are what the
    // widest ranges below are compared with.
    const auto guilds = shown(Command::GuildList, 0, 49, "guild_info");
    const auto brawlers = shown(Command::BrawlState, 0, 999, "brawl_user");
    // The case that ends at position 1 expects two guilds, so there must be at least two.
    ASSERT_GT(guilds, 1u);

    // A start below 0 counts as 0, so INT_MIN to 1 lists positions 0 and 1. An end past the list
    // stops at its last entry, and a start past it, or an end before the start, lists nothing. A
    // length worked out in int as end - start + 1 would overflow for INT_MIN to INT_MAX.
    const struct {
        Command command;
        int start, end;
        std::size_t listed;
    } cases[] = {
        {Command::GuildList, most, most, 0},    {Command::GuildList, most - 20, most, 0},
        {Command::GuildList, 0, most, guilds},  {Command::GuildList, least, 1, 2},
        {Command::GuildList, least, least, 0},  {Command::GuildList, 1, 0, 0},
        {Command::BrawlState, most, most, 0},   {Command::BrawlState, least, most, brawlers},
        {Command::BrawlState, least, least, 0},
    };
    for (const auto& [command, start, end, listed] : cases) {
        EXPECT_EQ(shown(command, start, end, command == Command::GuildList ? "guild_info" : "brawl_user"), listed)
            << static_cast<int>(command) << " from " << start << " to " << end;
    }
}

TEST_F(GuildTest, ADonationAnswersWithNewTotalsOnceADay) {
    const auto status = ask(Command::GuildStatus)["guild_status"];
    EXPECT_LE(status["contri_info"].size(), 3u);
    EXPECT_EQ(json::getInt(status, "ranking"), -1) << "a new guild";

    const auto first = ask(Command::DonateToGuild, json::object({{"donate_pos", 0}}));
    const auto second = ask(Command::DonateToGuild, json::object({{"donate_pos", 1}}));
    const auto& award = second["award"];
    // Both figures are totals after the donation and not what it added: guild_contri stands 40
    // above the first answer, and guild_credits has reached 50 after the two.
    EXPECT_EQ(json::getInt(award, "guild_contri"), json::getInt(first["award"], "guild_contri") + 40);
    EXPECT_EQ(json::getInt(award, "guild_credits"), 50);
    EXPECT_EQ(json::getInt(second, "donate_pos"), 1);
    // Each donation has its own daily limit: position 1 was still open after position 0, but not a
    // second time.
    EXPECT_EQ(resultOf(Command::DonateToGuild, json::object({{"donate_pos", 1}})), RetCode::E_TIMES_EXHAUSTED);
    EXPECT_NE(resultOf(Command::DonateToGuild, json::object({{"donate_pos", 5}})), RetCode::OK);
    EXPECT_GE(json::getInt(ask(Command::GuildStatus)["guild_status"], "ranking"), 0) << "ranked once it has credits";
}

TEST_F(GuildTest, TwoRealPlayersMeetInOneGuild) {
    const PlayerId president = m_me;
    const PlayerId other = login("other");
    // From here ask has to speak for the president again, whatever the login did to m_me.
    m_me = president;
    askAs(other, Command::ApplyToGuild, json::object({{"guild_id", json::decimal(guildIdOf())}}));
    const auto applicants = ask(Command::GuildApplicants)["member_info"];
    // The simulated applicant from the constructor is still waiting in first place, so the real
    // player is the second.
    ASSERT_EQ(applicants.size(), 2u);
    EXPECT_EQ(json::getUInt64(json::at(applicants, 1), "user_id"), other);

    ask(Command::ConfirmGuildApplicant,
        json::object({{"dest_user_id", json::decimal(other)}, {"reject_all", false}, {"confirm_op", 0}}));
    const auto joined = askAs(other, Command::GuildInfo, json::object({{"guild_id", "0"}}))["guild_info"];
    EXPECT_EQ(json::getUInt64(joined, "guild_id"), guildIdOf());
    EXPECT_EQ(json::getInt(joined, "guild_duty"), 0);
    // The president and the real player; the simulated applicant was never confirmed.
    EXPECT_EQ(json::getInt(joined, "cur_guild_members"), 2);
    EXPECT_EQ(resultAs(other, Command::ApplyToGuild, json::object({{"guild_id", json::decimal(guildIdOf())}})),
              RetCode::E_INVALID_OP)
        << "already a member";
}

TEST_F(GuildTest, SimulatedMembersDonateOnceADay) {
    ask(Command::ConfirmGuildApplicant,
        json::object({{"dest_user_id", json::decimal(applicant)}, {"reject_all", false}, {"confirm_op", 0}}));
    const auto credits = [&] { return json::getInt(ask(Command::GuildStatus)["guild_status"], "guild_credits"); };
    advance(hour);
    // Nobody else has donated, so the 10 credits all come from the simulated member.
    EXPECT_EQ(credits(), 10);
    advance(hour);
    EXPECT_EQ(credits(), 10) << "once a day";
    const auto history = ask(Command::GuildStatus)["guild_status"]["contri_record"];
    // The history must agree with the credits: one record of 10, and none for the second hour.
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(json::getInt(json::at(history, 0), "contri"), 10);
}

TEST_F(GuildTest, SimulatedMembersTalkToTheGuildAlone) {
    ask(Command::ConfirmGuildApplicant,
        json::object({{"dest_user_id", json::decimal(applicant)}, {"reject_all", false}, {"confirm_op", 0}}));
    // Drops what was queued while the guild was set up, so that only the next three minutes are
    // counted.
    world().takePushes();
    advance(3 * minute);
    int lines = 0;
    for (const Push& push : world().takePushes()) {
        // Simulated players may talk on other channels in the same time, so only lines of type 3
        // are looked at.
        if (push.command != Command::ChatPush || json::getInt(push.body, "msg_type") != 3) continue;
        ++lines;
        // The guild has two members and the speaker gets no copy, which leaves the president as
        // the one receiver.
        EXPECT_EQ(push.to, m_me);
        EXPECT_EQ(json::getUInt64(push.body, "user_id"), applicant);
        EXPECT_EQ(json::getUInt64(push.body, "ass_id"), guildIdOf());
    }
    // Without this count the checks in the loop would also pass if nobody had spoken at all.
    EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace sandbox
