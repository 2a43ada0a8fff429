/*
 * Checks the state the tavern brawl module keeps from the server's answers: the player's own brawl
 * bit, the competitors by place, and the rob records. Answers are posted directly, and the tests
 * read the module, the player's data and the events that follow. Counts of events are for the
 * whole test, so the order of the answers matters.
 */
#include <gtest/gtest.h>

#include "data/player/UserInfo.h"
#include "features/pvp/model/PVPTavernActModule.h"
#include "tools/drive/Session.h"

namespace {

// Only place and name vary; the same id and credits everywhere show that entries are told apart by
// place.
json::Value competitors(std::vector<std::pair<int, const char*>> places) {
    json::Value list(Json::arrayValue);
    for (const auto& [place, name] : places) {
        list.append(json::object({{"user_id", "77"}, {"nick_name", name}, {"ranking", place}, {"cur_credits", 5}}));
    }
    return list;
}

// The caller supplies ret, so refusals can be posted the same way.
void answer(Command command, json::Value body) {
    post(command, json::write(body));
}

class BrawlTest : public testing::Test {
protected:
    BrawlTest() { game.login(); }

    PVPTavernActModule& brawl = *PVPTavernActModule::getInstance();
    drive::Session game{{.veteran = true}};
};

TEST_F(BrawlTest, TheStateAnswerKeepsTheBrawlBitAndThePages) {
    auto* player = UserInfo::getInstance();
    // 6 is binary 110. Taking part sets the lowest bit and gives 7; the answer with ranking -1
    // clears it again and gives 6. The two higher bits must survive both.
    player->setEUserState(6);
    answer(Command::BrawlState, json::object({{"ret", 0},
                                              {"ranking", 0},
                                              {"state", 3},
                                              {"cur_credits", 40},
                                              {"brawl_user", competitors({{0, "A"}, {3, "B"}, {3, "C"}, {12, "D"}})}}));
    EXPECT_EQ(player->getEUserState(), 7u) << "place 0 takes part";
    EXPECT_EQ(brawl.getTodayCompeteDic()->at(3).getnickname(), "C") << "the later of one place";
    EXPECT_EQ(game.posted(Event::BrawlLoaded), 1);

    // The end is exclusive here but inclusive in the request, so 20 is sent as 19. Place 12 falls
    // in the range and is dropped before the answer, which leaves places 0 and 3.
    brawl.getTodayCompete(10, 20);
    EXPECT_EQ(brawl.getTodayCompeteDic()->size(), 2u) << "places 10 to 19 go, the others stay";
    game.settle();
    EXPECT_EQ(json::getInt(game.request(Command::BrawlState), "end_pos"), 19);

    // Taken after settling, because the answer to the request above may itself have posted this
    // event.
    const int shown = game.posted(Event::BrawlLoaded);
    answer(Command::BrawlState, json::object({{"ret", 0}, {"ranking", -1}, {"state", 4}, {"title", "Soon"}}));
    EXPECT_EQ(player->getEUserState(), 6u);
    EXPECT_EQ(brawl.getTitle(), "Soon");
    EXPECT_EQ(brawl.getBState(), 4);
    EXPECT_EQ(game.posted(Event::BrawlNotOpen), 1);
    EXPECT_EQ(game.posted(Event::ReloadBrawl), 1);
    EXPECT_EQ(game.posted(Event::BrawlLoaded), shown) << "a brawl that is not open is not shown";

    // An empty range clears all places, not none.
    brawl.getTodayCompete(0, 0);
    EXPECT_TRUE(brawl.getTodayCompeteDic()->empty());
}

TEST_F(BrawlTest, ListsAreReplacedEvenWhenEmpty) {
    // The answer has no list at all, yet the module must hold an empty one and not a null pointer;
    // the check stops the test before it is dereferenced.
    answer(Command::BrawlRankingYesterday, json::object({{"ret", 0}}));
    ASSERT_TRUE(brawl.getYesterdCompeteDic());
    EXPECT_TRUE(brawl.getYesterdCompeteDic()->empty());

    answer(Command::BrawlRobsToday, json::object({{"ret", 0}, {"brawl_user", competitors({{2, "R"}})}}));
    EXPECT_EQ(brawl.getTodayRecordArray()->size(), 1u);
    answer(Command::BrawlRobsToday, json::object({{"ret", 0}, {"brawl_user", json::Value(Json::arrayValue)}}));
    EXPECT_TRUE(brawl.getTodayRecordArray()->empty());
    // The empty list is announced too, so that a screen showing the old record can clear it.
    EXPECT_EQ(game.posted(Event::RobRecordsLoaded), 2);

    // A refused take-in shows its tip and nothing else.
    answer(Command::JoinBrawl, json::object({{"ret", 271}}));
    EXPECT_EQ(game.posted(Event::BrawlJoined), 0);
    EXPECT_EQ(game.posted(Event::TextTip), 0);
    // The tip carries the refusal's code, so the text is left to whoever shows it.
    EXPECT_EQ(json::asInt(game.lastPayload(Event::ErrorTip)), 271);
}

}  // namespace
