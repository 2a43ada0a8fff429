/*
 * Checks the attribute panel in its two layouts, with and without the fighting power badge, and
 * where it takes the player's own figures from. Rows are found by node name and read back as text
 * or height. The own attributes come from the bag module, which a HeroAttributes answer fills, so
 * that answer has to arrive before the panel is asked to show them.
 */
#include <gtest/gtest.h>

#include "data/player/Hero.h"
#include "data/player/UserInfo.h"
#include "features/battle/view/UserAttributionsPanel.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "tests/support/PlayerTest.h"

namespace {

class AttributePanel : public PlayerTest {
protected:
    static std::string value(UserAttributionsPanel* panel, const char* row) { return panel->find(row)->text(); }
    static float rowY(UserAttributionsPanel* panel, const char* row) { return panel->find(row)->positionY(); }
    static std::string panelText(UserAttributionsPanel* panel) { return value(panel, "fightingPower"); }
    // The badge is the parent of the number, and it is the badge that gets hidden; the text node
    // below it still takes its value.
    static const Node* fightingPlate(UserAttributionsPanel* panel) { return panel->find("fightingPower")->parent(); }
};

TEST_F(AttributePanel, WithoutFightingPowerTheRowsSpreadAndTheBadgeHides) {
    const RefPtr<UserAttributionsPanel> plain = UserAttributionsPanel::create(false);
    const RefPtr<UserAttributionsPanel> full = UserAttributionsPanel::create(true);
    // Row, height without the badge, height with it. Without it the first four rows listed stand
    // 80 apart, from 400 down to 160; with it they stand 70 apart, from 340 down to 130.
    const std::tuple<const char*, float, float> rows[] = {
        {"property_hp", 400, 340},          {"property_def", 320, 270},   {"property_dod_prob", 240, 200},
        {"property_skill_speed", 160, 130}, {"property_def_pen", 40, 25},
    };
    for (const auto& [row, without, with] : rows) {
        EXPECT_EQ(rowY(plain.get(), row), without) << row;
        EXPECT_EQ(rowY(full.get(), row), with) << row;
    }
    EXPECT_FALSE(fightingPlate(plain.get())->isVisible());
    EXPECT_TRUE(fightingPlate(full.get())->isVisible());

    // The first argument is the fighting power and the last is property_def_pen. The negative
    // values mark both ends, so a shifted argument would show, and they also prove that values
    // below zero are written as they are.
    plain->showAttributions(-3, 1, 2, 3, 4, 5, 6, 7, 8, -9);
    EXPECT_EQ(value(plain.get(), "property_def_pen"), "-9");
    EXPECT_EQ(panelText(plain.get()), "-3") << "written, though unseen";
}

TEST_F(AttributePanel, TheOwnAttributesAreThoseOfTheFirstPlace) {
    // A role that has just logged in, whose line-up is not yet known.
    EquipmentsBagModule::getInstance()->forgetHeroAttributes();
    for (int stagePos = 0; stagePos < Hero::kStageSlots; ++stagePos) user().setFighting(stagePos, 0);
    const RefPtr<UserAttributionsPanel> before = UserAttributionsPanel::create(true);
    before->showSelfAttributions();
    EXPECT_EQ(panelText(before.get()), "") << "nothing to show yet";

    // Two heroes with different hp: the panel must show 900 from position 0 and ignore the 5 from
    // position 1. Only the fighting power is summed, 700 + 300 = 1000.
    answer(Command::HeroAttributes,
           {{"show_attri", list({json::object({{"pos", 0}, {"hp", 900}, {"speed", 12}, {"battle_index", 700}}),
                                 json::object({{"pos", 1}, {"hp", 5}, {"battle_index", 300}})})}});
    const RefPtr<UserAttributionsPanel> panel = UserAttributionsPanel::create(true);
    panel->showSelfAttributions();
    EXPECT_EQ(value(panel.get(), "property_hp"), "900");
    EXPECT_EQ(value(panel.get(), "property_skill_speed"), "12");
    EXPECT_EQ(panelText(panel.get()), "1000") << "the whole line-up's power";
}

}  // namespace
