/*
 * Builds a fixed-size panel once, in the constructor, and afterwards only changes the texts of its
 * labels. The order of kRows decides the order in which the value labels are stored, and
 * showAttributions writes its numbers in that same order, so the two must change together.
 * showSelfAttributions feeds that method from the player's own data.
 */
#include "features/battle/view/UserAttributionsPanel.h"

#include "data/player/UserInfo.h"
#include "data/tables/LocalizedStrings.h"
#include "features/battle/view/BattleEffects.h"
#include "features/equipment/model/EquipmentsBagModule.h"

namespace {

constexpr Size kSize{220, 440};
constexpr float kFontSize = 20;

struct Row {
    // Counts steps down from the top row and is no index into m_values: with top 340 and step 35,
    // slot 2 lies at 270 and slot 4 at 200.
    int slot;  // the fourth stays empty
    const char* icon;
    const char* nameKey;
};
// Must not outgrow the nine entries of m_values, since addRows stores one label per row without a
// bounds check.
constexpr Row kRows[] = {
    {0, "common_shengming.png", "property_hp"},      {1, "common_gongji.png", "property_ad"},
    {2, "common_fangyu.png", "property_def"},        {4, "common_shanbi.png", "property_dod_prob"},
    {5, "common_baoji.png", "property_crit_prob"},   {6, "common_sudu.png", "property_skill_speed"},
    {7, "common_rengxing.png", "property_tenacity"}, {8, "common_mingzhong.png", "property_hit_target"},
    {9, "common_pofang.png", "property_def_pen"},
};

Label* addLabel(Widget* parent, std::string text, Vec2 position) {
    auto* label = Label::create(std::move(text), kFontSize);
    label->setPosition(position);
    parent->addChild(label);
    return label;
}

}  // namespace

UserAttributionsPanel* UserAttributionsPanel::create(bool withFightingPower) {
    return engine::make<UserAttributionsPanel>(withFightingPower);
}

UserAttributionsPanel::UserAttributionsPanel(bool withFightingPower) {
    setSize(kSize);
    setBackgroundPicture("common_9Bg.png");  // the hollow alone lets the battle shine through
    ImageView* background = addImage(this, "common_9Bg_dark.png");
    background->setAnchor({0, 0});
    background->setNinePatchSize(kSize);
    addImage(this, "common_sepLine.png", {kSize.width / 2, 280})->setScaleX(50);
    // With the fighting power on top, the rows start lower and closer together, so that slot 9
    // ends at 25; without it, slot 9 ends at 40.
    withFightingPower ? addRows(340, 35) : addRows(400, 40);
    addFightingPower(withFightingPower);
}

void UserAttributionsPanel::addRows(float top, float step) {
    for (auto value = m_values.begin(); const Row& row : kRows) {
        const float y = top - step * row.slot;
        addImage(this, row.icon, {40, y});
        addLabel(this, localized(row.nameKey), {80, y})->setMaxWidth(52);
        // Stored for showAttributions to fill. The anchor on the left edge keeps numbers of
        // different lengths aligned at 110.
        Label* label = *value++ = addLabel(this, "", {110, y});
        label->setName(row.nameKey);
        label->setAnchor({0, 0.5f});
    }
}

void UserAttributionsPanel::addFightingPower(bool visible) {
    addImage(this, "common_zhandouliImage.png", {66, 408})->setVisible(visible);
    ImageView* plate = addImage(this, "common_9Bg.png", {78, 380});
    plate->setNinePatchSize({104, 30});
    plate->setVisible(visible);
    // Made even when the plate is hidden, because showAttributions writes to it unconditionally.
    m_fighting = addLabel(plate, "", {});
    m_fighting->setName("fightingPower");
}

void UserAttributionsPanel::showAttributions(int fighting, int hp, int ad, int def, int dod, int crit, int speed,
                                             int tenacity, int hitRate, int defPen) {
    m_fighting->setText(std::to_string(fighting));
    for (auto label = m_values.begin(); const int value : {hp, ad, def, dod, crit, speed, tenacity, hitRate, defPen}) {
        (*label++)->setText(std::to_string(value));
    }
}

void UserAttributionsPanel::showSelfAttributions() {
    const EquipmentBagHero* hero = EquipmentsBagModule::getInstance()->getHeroByPos(0);
    // Without a hero at position 0 the texts stay as they were.
    if (!hero) return;
    showAttributions(UserInfo::getInstance()->getTotalFighing(), hero->hp, hero->ad, hero->def, hero->dod, hero->crit,
                     hero->speed, hero->tenacity, hero->hit_rate, hero->def_pen);
}
