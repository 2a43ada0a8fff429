/*
 * Sends account commands to the sandbox game and compares the answers with the player's state:
 * login and role creation, bound names, gift codes, stamina purchases and table data. Tests use
 * ask for an answer's fields and resultOf for its code, and change the player directly through
 * arrange where a command would be a detour. The last test sends malformed bodies to the
 * registered commands up to Connect.
 */
#include "base/Guide.h"
#include "data/tables/PowerUpTables.h"
#include "sandbox/core/Roles.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using AccountTest = SandboxTest;

json::Value loginBody(const std::string& uid, const std::string& token, int server = 1) {
    return json::object({{"uid", uid}, {"token", token}, {"server_id", server}});
}

TEST_F(AccountTest, RoleNamesAreChecked) {
    // From here on the commands are sent as the new user. The login gives an id but no role yet,
    // which is why UserInfo is refused.
    m_me = json::getUInt64(ask(Command::GameLogin, loginBody("newcomer", "")), "user_id");
    EXPECT_EQ(resultOf(Command::UserInfo), RetCode::E_INVALID_PLAYER);

    // Names arrive percent-encoded and are judged after decoding: a space, a zero byte and
    // "%E4%B8", a UTF-8 sequence cut short, are all invalid, while "%C3%AB" is a complete "ë". The
    // valid name has to come last, because it creates the role.
    const std::pair<const char*, RetCode> cases[] = {
        {"Tester", RetCode::E_NAME_EXISTED},
        {"abcdefghijklmnopqrstuvwxyz", RetCode::E_NICK_NAME_TOO_LONG},
        {"", RetCode::E_INVALID_USER_NAME},
        {"two%20words", RetCode::E_INVALID_USER_NAME},
        {"a%00b", RetCode::E_INVALID_USER_NAME},
        {"%E4%B8", RetCode::E_INVALID_USER_NAME},
        {"Zo%C3%AB", RetCode::OK},
    };
    for (const auto& [name, code] : cases) {
        const auto body = json::object({{"nick_name", name}, {"hero_id", starterHero}, {"sex", false}});
        // The check has to come before the creation, which would take the name and turn the last
        // expected OK into E_NAME_EXISTED.
        EXPECT_EQ(resultOf(Command::CheckNickName, body), code) << name;
        EXPECT_EQ(resultOf(Command::CreateRole, body), code) << name;
    }
    // A client that was wrongly told that there is no role is let in to the one there is.
    EXPECT_EQ(resultOf(Command::CreateRole, json::object({{"nick_name", "Other"}, {"hero_id", 0}})), RetCode::OK);
    const auto info = ask(Command::UserInfo);
    // The request for "Other" was answered with OK but left the existing role as it was.
    EXPECT_EQ(info["nick_name"], "Zoë");
    EXPECT_EQ(info["sex"], false);
    EXPECT_EQ(info["exp"], "0");
    EXPECT_EQ(me().roster.onStage(0)->id, starterHero);
}

TEST_F(AccountTest, ABoundNameLeadsToTheSameRoleOnlyWithItsPassword) {
    const auto credentials = json::object({{"user_name", "me@example.org"}, {"password", "0123abcd"}});
    ask(Command::BindAccount, credentials);
    // A name that is taken is refused even to the player who holds it.
    EXPECT_EQ(resultOf(Command::BindAccount, credentials), RetCode::E_NAME_EXISTED);
    EXPECT_EQ(resultOf(Command::AccountRegister, json::object({{"user_name", "Tester"}})), RetCode::E_NAME_EXISTED);

    EXPECT_EQ(resultOf(Command::GameLogin, loginBody("me@example.org", "guess")), RetCode::E_PWDERR);
    EXPECT_EQ(ask(Command::GameLogin, loginBody("me@example.org", "0123abcd"))["user_id"], json::decimal(m_me));
    // The credentials do not matter in these two cases: server 2 is under maintenance and server 0
    // is invalid.
    EXPECT_EQ(resultOf(Command::GameLogin, loginBody("Tester", "", 2)), RetCode::E_SYSTEM_MAINTAIN);
    EXPECT_EQ(resultOf(Command::GameLogin, loginBody("Tester", "", 0)), RetCode::E_INVALID_OP);
}

TEST_F(AccountTest, AGiftCodeWorksOnceAndAlwaysReportsTheVipLevel) {
    const auto diamonds = me().balance(Balance::Diamond);
    const auto code = json::object({{"card_no", "patron"}});
    const auto answer = ask(Command::RedeemGiftCode, code);
    // The award holds the new balance, while charged_diamonds holds only what the code added.
    EXPECT_EQ(answer["award"]["diamond"], diamonds + 500);
    EXPECT_EQ(answer["charged_diamonds"], 500);
    EXPECT_GT(json::getInt(answer, "vip_level"), 0);
    EXPECT_EQ(ask(Command::RedeemGiftCode, json::object({{"card_no", "WELCOME"}}))["vip_level"], answer["vip_level"]);
    EXPECT_EQ(resultOf(Command::RedeemGiftCode, code), RetCode::E_REDEEMED);
    EXPECT_EQ(resultOf(Command::RedeemGiftCode, json::object({{"card_no", "nonsense"}})), RetCode::E_NOTFOUND);
}

TEST_F(AccountTest, StaminaPurchasesRunOutUntilTomorrow) {
    // With just_query set the command reports the purchases left and uses none of them.
    const auto left = [&] {
        return ask(Command::BuyStamina, json::object({{"just_query", true}}))["buy_stamina_times"];
    };
    // Spending the whole balance leaves exactly 0, which the amounts further down build on.
    arrange([](Player& player) { player.spend(Balance::Diamond, player.balance(Balance::Diamond)); });
    EXPECT_EQ(resultOf(Command::BuyStamina), RetCode::E_NOT_ENOUGH_DIAMOND);
    // A purchase refused for lack of diamonds does not use up one of the three.
    EXPECT_EQ(left(), 3);

    arrange([](Player& player) { player.give(Balance::Diamond, 1000); });
    // Each purchase costs 50, so 1000 falls to 950, 900 and 850, and the fourth attempt meets the
    // daily limit rather than an empty purse.
    for (const char* remaining : {"950", "900", "850"}) {
        const auto answer = ask(Command::BuyStamina);
        EXPECT_EQ(answer["remain_val"], remaining);
        EXPECT_FALSE(answer.isMember("buy_stamina_times"));
    }
    EXPECT_EQ(resultOf(Command::BuyStamina), RetCode::E_MAX_BUY_STAMINA_TIMES);
    advance(day);
    EXPECT_EQ(left(), 3);
}

TEST_F(AccountTest, ThePowerUpCostsFitTheClientsBuffer) {
    const auto text = json::getString(ask(Command::TableData, json::object({{"table_no", 1}})), "data");
    EXPECT_LE(text.size(), 65535u);
    // Without this, two empty documents would pass the comparison below.
    EXPECT_FALSE(PowerUpCostManager::getInstance()->document().empty());
    EXPECT_EQ(json::parse(text), PowerUpCostManager::getInstance()->document());
}

TEST_F(AccountTest, AVeteranHasAFullLineUpAndRoomLeftInTheBag) {
    becomeVeteran();
    EXPECT_EQ(me().roster.lineUp().size(), 3u);
    EXPECT_TRUE(me().finishedGuides.contains(static_cast<int>(Guide::Opening)));
    EXPECT_GT(me().bag.count(itemWith(AbilityType::PowerUpStone)), 0);
    EXPECT_GE(me().bag.freeCells(), Bag::cellsPerPage);
}

// Every registered command, present and future, against bodies that no client would send.
TEST_F(AccountTest, NoHandlerTripsOverAMalformedBody) {
    becomeVeteran();
    const char* keys[] = {"pos",          "item",       "hero",        "id",        "type",   "user_id",
                          "dest_user_id", "guild_id",   "mail_id",     "task_id",   "seq_id", "dungeon_id",
                          "stage_id",     "difficulty", "target_hero", "store_type"};
    // Null, a negative number, a number that fits an int but would overflow when doubled, a text
    // where a number may be expected, and an array with a negative entry.
    const json::Value oddities[] = {json::Value(), -1, 2'000'000'000, "x", json::array(std::vector{-5, 7})};
    for (const auto& [command, route] : Rules::all().routes) {
        if (command > Command::Connect) continue;
        for (const auto& oddity : oddities) {
            auto body = json::object();
            // One oddity goes under all the keys at once, so each command gets five bodies.
            for (const char* key : keys) body[key] = oddity;
            // Any result code will do, as long as the handler answers with one. The same player is
            // used throughout, so later commands meet whatever state earlier ones left.
            EXPECT_TRUE(m_game->handle(command, m_me, body)["ret"].isInt());
        }
    }
}

}  // namespace
}  // namespace sandbox
