/*
 * Opens the profile popup of another player, answers it with made-up profiles and checks what it
 * shows. The fixture loads the tables, picks a piece of gear and some heroes from them and only
 * then creates the popup. The single test sends several profiles to the same popup, so each one
 * also has to replace what the one before left behind. The numbers in each answer are chosen so
 * that cutting, limiting and choosing a hero give results that can be told apart.
 */
#include <gmock/gmock.h>

#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/FunctionUnlockConfigManager.h"
#include "data/tables/HeroConfigManager.h"
#include "engine/skeleton/Skeleton.h"
#include "features/social/model/OtherInfoModule.h"
#include "features/social/ui/OtherInfoUI.h"
#include "tests/support/ScreenTest.h"

namespace {

constexpr UserId kViewed = 5;
constexpr int kSecondPlaceLevel = 3;  // and the third opens at 10

class ProfileScreen : public ScreenTest {
protected:
    ProfileScreen() {
        HeroConfigManager::getInstance()->loadingConfig();
        EquipmentsConfigManager::getInstance()->loadingConfig();
        FunctionUnlockConfigManager::getInstance()->loadingConfig();
        for (const EquipmentsConfig& item : EquipmentsConfigManager::getInstance()->all()) {
            // Zero means that none was found yet, so the first piece of equipment in the table is
            // kept.
            if (item.type == ITEM_EQUIP && gear == 0) gear = item.ID;
        }
        // The table keeps the rows of a smaller one that a test before this one loaded, which have no card.
        for (const HeroConfig& hero : HeroConfigManager::getInstance()->all()) {
            if (!hero.iconImage.empty()) heroes.push_back(hero.id);
        }
        popup = add(OtherInfoUI::create(kViewed));
    }

    // A player at that level, with those of the heroes on stage, each wearing five pieces of that level.
    void answerProfile(int level, int heroCount, unsigned battles, unsigned wins, int itemLevel) {
        json::Value lineUp(Json::arrayValue);
        for (int index = 0; index < heroCount; ++index) {
            json::Value worn(Json::arrayValue);
            for (int slot = 0; slot < 5; ++slot) {
                // Each hero has a block of 20 positions: the first wears 0 to 4, the second 20 to
                // 24.
                worn.append(json::object({{"id", gear}, {"pos", index * 20 + slot}, {"level", itemLevel}}));
            }
            lineUp.append(json::object({
                {"hero", json::object({{"pro_id", heroes[index]}, {"bp_pos", index}, {"pos", index}, {"level", 9}})},
                {"show_attri", json::object({{"hp", 100 + index}, {"speed", 125}, {"battle_index", 900}})},
                {"equip_item", worn},
            }));
        }
        answer(Command::PlayerProfile, json::object({
                                           {"ret", 0},
                                           {"nick_name", "Moss"},
                                           {"level", level},
                                           {"vip_level", 0},
                                           {"ranking", 7},
                                           {"play_arena_grade_times", battles},
                                           {"play_arena_grade_win_times", wins},
                                           {"cur_avatar", json::object({{"sex", 9}, {"user_id", "5"}})},  // no figure
                                           {"sum_hero", lineUp},
                                           {"guild_info", json::object({{"guild_id", "0"}})},
                                       }));
    }

    Widget* widget(const char* path) { return popup->find(path); }
    std::string text(const char* path) { return widget(path)->text(); }
    const Skeleton* aura() { return findSkeleton(popup->root()); }

    // Searches depth first, the node itself before its children, and returns the first skeleton,
    // or null if there is none.
    static const Skeleton* findSkeleton(const Node* node) {
        if (const auto* skeleton = dynamic_cast<const Skeleton*>(node)) return skeleton;
        for (const auto& child : node->children()) {
            if (const Skeleton* found = findSkeleton(child.get())) return found;
        }
        return nullptr;
    }

    int gear = 0;
    std::vector<int> heroes;
    OtherInfoUI* popup = nullptr;
};

TEST_F(ProfileScreen, AClosedPlaceIsLockedAndTheWinRateIsCut) {
    // Three wins in 7 battles are 42.86 percent, which is cut to 42 and not rounded to 43. Level 3
    // just opens the second place and leaves the third closed.
    answerProfile(kSecondPlaceLevel, 2, 7, 3, 4);
    EXPECT_EQ(text("infoBg/name"), "Moss");
    EXPECT_EQ(text("winningTxt"), "42%");
    EXPECT_FALSE(widget("infoBg/ImageView_520")->isVisible());
    EXPECT_EQ(text("sociatyTxt"), localized("notinsocity"));
    EXPECT_EQ(text("info_shengming"), "100");
    // The 125 that was sent is 12.5, and the fraction is dropped.
    EXPECT_EQ(text("info_sudu"), "12") << "sent in tenths";
    EXPECT_TRUE(widget("mul/hero2Btn")->isTouchable());
    EXPECT_FALSE(widget("mul/hero3Btn")->isTouchable());
    // The aura exists even when it is not shown, so the pointer is checked before its visibility.
    ASSERT_NE(aura(), nullptr);
    EXPECT_FALSE(aura()->isVisible()) << "level 4 is too low";

    // The attributes follow the chosen hero, whose hp is 101.
    tap(widget("mul/hero2Btn"));
    EXPECT_EQ(text("info_shengming"), "101");
    EXPECT_FALSE(widget("delFriendBtn")->isVisible()) << "not a friend";

    // Without any battle there is nothing to divide by, and the rate is given as 100 percent.
    answerProfile(20, 1, 0, 0, 7);
    EXPECT_EQ(text("winningTxt"), "100%") << "before the first battle";
    // This would be 100,000,000,000 percent, far beyond an int, so the text stops at the largest
    // int, 2147483647.
    answerProfile(20, 1, 4, 4'000'000'000u, 7);
    EXPECT_EQ(text("winningTxt"), "2147483647%") << "more wins than battles, as a server may say";
    // The second hero was chosen before, but this profile has only one, so the popup has to fall
    // back to the first.
    answerProfile(20, 1, 0, 0, 7);
    EXPECT_EQ(text("info_shengming"), "100") << "the second hero is gone";
    ASSERT_TRUE(aura()->isVisible());
    // Five pieces at level 7 are enough for the aura, and that level selects movement 2.
    EXPECT_EQ(aura()->movementIndex(), 2);
}

}  // namespace
