// Counts that the server sends, as large as their type allows, against the screens and prices that walk them.
// Each must end at once with what a count of all that the tables hold gives; before, each ran for as long as the
// number said.

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "data/player/UserInfo.h"
#include "data/tables/BagTables.h"
#include "data/tables/ChurchTables.h"
#include "data/tables/EquipmentGrowthTables.h"
#include "data/tables/PlayerTables.h"
#include "engine/ui/LoadingBar.h"
#include "features/heroes/ui/ChurchUI.h"
#include "features/home/ui/UpgradeUI.h"
#include "features/shop/ui/ShopChargeUI.h"
#include "tests/features/battle/view/StagedBattle.h"
#include "tests/support/Paths.h"
#include "tests/support/VeteranCases.h"
#include "toolkit/VNScene.h"
#include "tools/drive/Session.h"

namespace {

constexpr int kSword = 100501;

bool operator==(const ChurchUI::Totals& a, const ChurchUI::Totals& b) {
    return a.life == b.life && a.attack == b.attack && a.defence == b.defence && a.speed == b.speed;
}

using OutsideCount = test::VeteranCase;

// The player's next level-up, as the server tells it, goes from level 1 to the highest level there is.
void riseToTheLastLevel() {
    auto* change = userChangedInfo::create();
    change->setPreLevel(1);
    change->setNowLevel(INT_MAX);
    UserInfo::getInstance()->setChangedInfo(change);
}

// A level-up bar runs a lap a level at 100 percent a second: every level the table holds, and a little more.
void lapEveryLevel(drive::Session& game) {
    game.advance(static_cast<float>(UserGrowUpConfigManager::getInstance()->getConfig().count()) + 2);
}

const OutsideCount kCases[] = {
    {"KnowledgeBeyondTheBooks",
     [](drive::Session& game) {
         const int books = ChurchConfigManager::getInstance()->getConfig().count();
         ASSERT_GT(books, 0);
         const ChurchUI::Totals all = ChurchUI::totalsOfBooks(books);
         EXPECT_GT(all.life, 0);
         EXPECT_TRUE(ChurchUI::totalsOfBooks(INT_MAX) == all);

         // The screen shows the totals of every book, and none beyond.
         UserInfo::getInstance()->setKnowledge(INT_MAX);
         game.open(ModuleName::MODULE_CHURCH);
         EXPECT_EQ(game.text("bottom/shengming"), std::to_string(all.life));
         EXPECT_FALSE(game.visible("book2/name"));
     }},
    {"UpgradesBeyondTheCostTable",
     [](drive::Session&) {
         const auto* prices = quipDropRandomTableConfigManager::getInstance();
         const int top = EquipmentUpgradeCostConfigManager::getInstance()->highestLevel();
         ASSERT_GT(top, 1);
         const int allPaid = prices->getCostWithUpgrades(kSword, 1, top + 1);
         EXPECT_GT(allPaid, prices->getCostWithUpgrades(kSword, 1, top));
         EXPECT_EQ(prices->getCostWithUpgrades(kSword, 1, INT_MAX), allPaid);
     }},
    {"VipLevelsBeyondTheTable",
     [](drive::Session& game) {
         auto* charge = ShopChargeUI::create();
         openPopup(charge);
         game.settle();
         post(Event::ChargeCompleted, INT_MAX);
         // A lap a level at 100 percent a second: every level the table holds, and a little more.
         game.advance(static_cast<float>(VIPConfigManager::getInstance()->getMaxVIPLevel()) + 2);
         EXPECT_EQ(game.get("vipProgressBar")->runningActionCount(), 0);
         EXPECT_NE(game.text("vipInfoLabel"), "") << "the run's end shows the level reached";
     }},
    {"PlayerLevelsBeyondTheTable",
     [](drive::Session& game) {
         riseToTheLastLevel();
         UpgradeUI::create();
         lapEveryLevel(game);
         EXPECT_EQ(game.get(":UpgradeUI/LoadingBar")->runningActionCount(), 0);
     }},
    {"BattleLevelsBeyondTheTable",
     [](drive::Session& game) {
         riseToTheLastLevel();
         test::StagedBattle mode(game, test::buildFolder());
         mode.start({{.id = test::kBrenna, .hp = 90000, .attack = 9000}},
                    {{.id = test::kSlime, .hp = 10, .attack = 1}});
         mode.awaitOutcome();
         game.wait("winPanel/LoadingBar");
         lapEveryLevel(game);  // the won battle's bar
         EXPECT_EQ(game.get("winPanel/LoadingBar")->runningActionCount(), 0);
     }},
};

class OutsideCounts : public test::VeteranCases {};

TEST_P(OutsideCounts, StopAtWhatIsThere) {
    play();
}

INSTANTIATE_TEST_SUITE_P(Cases, OutsideCounts, testing::ValuesIn(kCases), test::caseName);

}  // namespace
