/*
 * Shows one hero of the line-up: card, name, career, battle power, attributes and two tier
 * buttons. createHero() draws a hero but doesn't touch m_place, while setPlace() stores the
 * position that later taps and events use, so switching heroes takes both calls. Arriving
 * attributes and taps on the attribute area both end in updateHeroAttribute(), which reads the
 * numbers afresh from the bag model. m_showsRates belongs to the panel, not to a hero, and so
 * survives a switch.
 */
#include "features/equipment/ui/HeroEquipUI.h"

#include <algorithm>

#include "base/Format.h"
#include "base/TextColour.h"
#include "data/player/UserInfo.h"
#include "data/tables/HeroConfigManager.h"
#include "features/equipment/model/AttributeRates.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/equipment/ui/AttriMeansUI.h"
#include "features/equipment/ui/HeroEquipLightenUI.h"
#include "features/heroes/model/HeroesModule.h"
#include "features/heroes/ui/HeroNamePanel.h"

namespace {

constexpr float kNamePanelX = 530;
constexpr int kNamePanelZ = 6;
constexpr float kStackGap = 70;  // from the battle power to the name, and on to the career
constexpr Vec2 kCardFoot{351, 460};

struct AttributeLabel {
    const char* name;
    // A pointer to a member, so one loop can read a different attribute of the same hero for each
    // label.
    unsigned EquipmentBagHero::*points;
    std::string (*asRate)(unsigned);  // null: always shown as points
};

// The attributes without a rate function, such as hp and ad, look the same in both views.
constexpr AttributeLabel kAttributeLabels[] = {
    {"shengmingText", &EquipmentBagHero::hp, nullptr},       {"gongjiText", &EquipmentBagHero::ad, nullptr},
    {"fangyuText", &EquipmentBagHero::def, rateText},        {"shanbiText", &EquipmentBagHero::dod, rateText},
    {"rengxingText", &EquipmentBagHero::tenacity, rateText}, {"suduText", &EquipmentBagHero::speed, attackSpeedText},
    {"baojiText", &EquipmentBagHero::crit, rateText},        {"mingzhongText", &EquipmentBagHero::hit_rate, nullptr},
    {"pofangText", &EquipmentBagHero::def_pen, nullptr},
};

}  // namespace

HeroEquipUI::HeroEquipUI() {
    observe(Event::HeroAttributesChanged, [this] { updateMesCall(); });
    observe(Event::EquipmentMoved, [this] { updateLighten(); });

    Widget* layout = addLayout("res/Module/HeroEquip/HeroEquip_1.ExportJson");
    onTap("helpBtn", [this] { openPopup(AttriMeansUI::create(m_place)); });
    onTap("AttrBackGround", [this] {
        // Flipping the flag changes nothing on screen by itself; the redraw after it does.
        m_showsRates = !m_showsRates;
        updateHeroAttribute(m_place);
    });
    updateZhandouli(m_place);
    addNamePanel(layout);

    onTap("taozhuangBtn", [this] { HeroEquipLightenUI::open(LightenType::Gem, m_place); });
    onTap("qianghuaBtn", [this] { HeroEquipLightenUI::open(LightenType::Quenching, m_place); });
    for (const char* tier : {"taozhuangBtn", "qianghuaBtn"}) find<Button>(tier)->setZoomsWhenPressed(true);
    updateLighten();
}

void HeroEquipUI::addNamePanel(Widget* layout) {
    const Node* powerPlate = find("zhandouliLabel")->parent();
    m_namePanel = HeroNamePanel::create();
    // With the plate at y = 600 the name goes to 530 and the career picture to 460. Without a
    // parent the plate counts as 0.
    m_namePanel->setPosition({kNamePanelX, (powerPlate ? powerPlate->positionY() : 0) - kStackGap});
    layout->addChild(m_namePanel, kNamePanelZ);
    // Reads the name panel's position, so it has to stay after the line that sets it.
    find("heroCareerImage")->setPositionY(m_namePanel->positionY() - kStackGap);
}

void HeroEquipUI::createHero(int stagePos) {
    // Comes before the check for a hero, so the battle power is refreshed even for an empty
    // position. The rest of the panel then keeps what it showed.
    updateZhandouli(stagePos);
    const Hero* hero = HeroesModule::getInstance()->getHeroByOnStagePos(stagePos);
    if (!hero) return;

    m_namePanel->refreshWithHero(hero);
    showCard(hero->m_id);
    setImage("ImageView_32", formatText("common_equipbg%d.png", stagePos));
    updateHeroAttribute(stagePos);
    setImage("heroCareerImage",
             formatText("common_heroCarrer%d.png", HeroConfigManager::getInstance()->getCareerByID(hero->m_id)));
}

// A card that is too tall for the room above its foot sinks instead of rising further.
void HeroEquipUI::showCard(int heroId) {
    auto* card = find<ImageView>("heroImage");
    // The picture has to be set first, because the card's height is read further down.
    HeroConfigManager::getInstance()->setHeroImageForImageView(card, heroId);

    const float ceiling = isTallDisplay() ? 1020 : 850;
    card->setScale(isTallDisplay() ? 1.1f : 1.0f);
    // With the anchor at the bottom, the y position is the card's foot and its height extends
    // upwards from there.
    card->setAnchor(anchors::Bottom);
    // On a normal display a card 500 high gets min(460, 850 - 500) = 350, so its top just meets
    // the ceiling. One 300 high stays at 460.
    card->setPosition({kCardFoot.x, std::min(kCardFoot.y, ceiling - card->size().height * card->scale())});
}

void HeroEquipUI::updateHeroAttribute(int stagePos) {
    // Without a record for this position the labels keep their text, but the battle power below is
    // still updated.
    if (const EquipmentBagHero* hero = playerBag().getHeroByPos(stagePos)) {
        const Color3 rateColour = TextColour::getColour(m_showsRates ? TextColour::BLUE : TextColour::WHITE);
        for (const auto& [name, points, asRate] : kAttributeLabels) {
            Widget* label =
                setText(name, asRate && m_showsRates ? asRate(hero->*points) : std::to_string(hero->*points));
            // Only labels that can change form take the colour, so blue marks the numbers that are
            // rates at the moment.
            if (asRate) label->setColor(rateColour);
        }
        setImage("ChangeType", m_showsRates ? "HeroEquip_showNormal.png" : "HeroEquip_showPercent.png");
    }
    updateZhandouli(stagePos);
}

void HeroEquipUI::updateZhandouli(int stagePos) {
    setText("zhandouliLabel", UserInfo::getInstance()->getFighting(stagePos));
}

void HeroEquipUI::setPlace(int stagePos) {
    m_place = stagePos;
    // The buttons' icons depend on the hero's position, so they have to be refreshed along with
    // it.
    updateLighten();
}

void HeroEquipUI::updateLighten() {
    playerBag().changeEquipGemLightenBtnIcon(find<Button>("taozhuangBtn"), m_place);
    playerBag().changeEquipLightenBtnIcon(find<Button>("qianghuaBtn"), nullptr, m_place);
}

// Whichever hero the answer was about, the panel goes on showing its own.
void HeroEquipUI::updateMesCall() {
    // The flag is static: it is shared by all panels and stays set after this one is gone.
    isFristGetAttr = true;
    updateHeroAttribute(m_place);
}
