/*
 * Shows the details of one item and offers the actions that fit it. The constructor connects the
 * buttons but hides them, fills the heading, and then takes one of two paths: one for equipment
 * and gems, the other for the remaining items. Each path shows the values, lists the details and
 * brings back at most two buttons. Without owner actions, the only button that can appear is the
 * one for collecting, and only for items on the second path.
 */
#include "features/equipment/ui/EquipDetailPopUpUI.h"

#include <algorithm>

#include "base/TextColour.h"
#include "data/items/PropPlace.h"
#include "data/tables/BagTables.h"
#include "data/tables/EquipmentGrowthTables.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/scene/Director.h"
#include "features/equipment/ui/ItemDetailBlocks.h"
#include "features/equipment/ui/ItemWidgets.h"
#include "scene/SceneController.h"
#include "toolkit/VNScene.h"

namespace {

constexpr float kValueFontSize = 24;
constexpr float kPairShift = 100;
constexpr int kUsableByHand = 2;  // a "useType"

bool isInHomeScene() {
    return engine::Director::instance().runningScene() == SceneController::getInstance()->getScene();
}

}  // namespace

// Gives null when the item has no config, so the constructor can count on having one.
EquipDetailPopUpUI* EquipDetailPopUpUI::create(PropMes* item, bool ownerActions) {
    const EquipmentsConfig* config = configOf(item);
    return config ? engine::make<EquipDetailPopUpUI>(item, *config, ownerActions) : nullptr;
}

EquipDetailPopUpUI::EquipDetailPopUpUI(PropMes* item, const EquipmentsConfig& config, bool ownerActions)
    : m_source(item), m_config(config), m_ownerActions(ownerActions) {
    // Paired with GuideShow in the destructor, so the guide stays hidden for as long as the pop-up
    // exists.
    post(Event::GuideHide);
    observe(Event::ItemConsumed, [this](auto* payload) { CloseMySelf(payload); });

    addLayout("res/Module/EquipDetailPopUp/EquipDetailPopUp.ExportJson");
    for (const char* exit : {"BlackCoverImg", "Close"}) onTap(exit, [this](Widget* sender) { CloseMySelf(sender); });
    // The handlers are connected here once and the buttons hidden. Later only offer and offerPair
    // show them, so a button left out there cannot be tapped.
    setShown(onTap("SaleOutBtn", [this] { sellEquipCallBack(); }), false);
    setShown(onTap("analyzeBtn", [this] { analyzeQuenchingStone(); }), false);
    setShown(onTap("OpenBtn", [this] { OpenGiftBtnRelease(); }), false);
    setShown(onTap("UseBtn", [this] { UserGiftBtnRelease(); }), false);
    setShown(onTap("CollectBtn", [this] { collectBtnRelease(); }), false);

    // Must come before the two paths, which correct it: showUpgradeProgress may hide the bar that
    // the heading shows, and showGrade empties the level text.
    showHeading();
    if (config.isEquipment() || config.isDiamond()) {
        showEquipment();
    } else {
        showProp();
    }
}

EquipDetailPopUpUI::~EquipDetailPopUpUI() {
    post(Event::GuideShow);
}

void EquipDetailPopUpUI::showHeading() {
    const Widget* name = setText("Name", m_config.name, qualityColour(m_config.quality));
    // The range check depends on the order of the ItemType values.
    if (m_config.type >= ITEM_EQUIP && m_config.type <= ITEM_PROPS) {
        addImage(name->parentWidget(), BaseItem::getItemTypePicName(m_config.type), after(name, 10), anchors::Left);
    }
    find("EquipBack")->addChild(m_source->getIcon());

    setText("Level", formatText("Lv %d", m_source->up_level), TextColour::getColour(TextColour::GRAY));
    setVisible("Level", m_config.isEquipment() && m_source->up_level != 0);
    setVisible("Exp", false);
    setVisible("ExpImg", m_config.isEquipment());
}

void EquipDetailPopUpUI::showEquipment() {
    showUpgradeProgress();
    showGrade();

    const auto* prices = quipDropRandomTableConfigManager::getInstance();
    const int gold = m_config.isEquipment() ? prices->getCostByPropAll(m_source) : m_config.sellPrice;
    const int stones = quenchingValue(m_config, m_source->randomFactor);
    // Without owner actions both values are passed as 0, for which showValues writes the "unsale"
    // text.
    showValues(m_ownerActions ? gold : 0, m_ownerActions ? stones : 0);
    listEquipmentDetails(find<ScrollView>("ScrollView"), *m_source, m_config);

    // The first match decides. An item outside the backpack loses its sale text and gets no
    // button; one that yields both stones and gold gets analyzeBtn alone.
    if (!places::isInBackpack(m_source->place)) {
        setVisible("SellValue", false);
    } else if (m_ownerActions && stones > 0) {
        offer("analyzeBtn");
    } else if (m_ownerActions && gold > 0) {
        offer("SaleOutBtn");
    }
}

// The bar shows the experience earned since the current level began. With a total of 1000, a need
// of 400 and exp 1100, earned is 100 and the bar stands at 25 percent.
void EquipDetailPopUpUI::showUpgradeProgress() {
    const auto* step = EquipmentUpgradeCostConfigManager::getInstance()->getCost(m_source->up_level, m_config.quality);
    if (!step) {
        setVisible("ExpImg", false);
        return;
    }
    // The lower bound keeps earned from going negative: exp 900 with a total of 1000 counts as 0.
    // The 64-bit type leaves room for the multiplication by 100.
    const std::int64_t earned = std::clamp<std::int64_t>(m_source->exp, step->getTotal(), INT32_MAX) - step->getTotal();
    // A step that needs nothing counts as full, which also avoids a division by zero.
    const std::int64_t percent = step->getNeed() == 0 ? 100 : earned * 100 / step->getNeed();
    setPercent("ExpImg/value", static_cast<int>(std::clamp<std::int64_t>(percent, 0, 100)));
}

void EquipDetailPopUpUI::showGrade() {
    if (m_config.grade == GRADE_NONE) return;

    // The label is emptied but kept, because the grade picture hangs on it as a child.
    Widget* level = setText("Level", "");
    level->setTintsChildren(false);
    addImage(level, EquipmentsConfig::getGradeIconName(m_config.grade), {}, anchors::Left)
        ->setZOrder(find("Name")->zOrder() - 1);
}

void EquipDetailPopUpUI::showValues(int gold, int stones) {
    for (const char* value : {"SellValue", "CuilianValue"}) find<Label>(value)->setFontSize(kValueFontSize);

    // Appears only when both values are below 1. Otherwise each positive value gets its own text,
    // so gold and stones can be shown side by side.
    if (gold < 1 && stones < 1) setText("SellValue", localized("unsale"), TextColour::getColour(TextColour::RED));
    if (gold > 0) setText("SellValue", formatText("%s:%d", localized("sale"), gold));
    if (stones > 0) {
        setText("CuilianValue", formatText("%s:%d", localized("sell_quencing"), stones),
                TextColour::getColour(TextColour::GREEN));
    }
}

void EquipDetailPopUpUI::showProp() {
    // The price is shown here whether or not owner actions are allowed; only the buttons depend on
    // them.
    showValues(m_config.sellPrice, 0);

    auto* view = find<ScrollView>("ScrollView");
    if (m_config.abylityType == AbilityType::Chest) {
        listChestContents(view, m_config);
    } else {
        listPropDetails(view, *m_source, m_config);
    }

    offerPropActions();
    if (isResearchMaterial()) {
        // Only the pictures change; a tap still runs the handler connected in the constructor.
        find<Button>("SaleOutBtn")
            ->setPictures("EquipPop_gotoHechengN.png", "EquipPop_gotoHechengS.png", "EquipPop_gotoHechengS.png");
    }
}

// The first branch that fits decides, so the order matters. A chest with a price gets OpenBtn and
// SaleOutBtn, and one without gets OpenBtn alone. Food gets only UseBtn, even if it has a price,
// because its branch comes before the ones that look at the price.
void EquipDetailPopUpUI::offerPropActions() {
    const AbilityType ability = m_config.abylityType;
    const bool sells = m_config.sellPrice > 0;
    const bool collectable = ability == AbilityType::Collectable && isInHomeScene();

    if (!m_ownerActions) {
        if (collectable) offer("CollectBtn");
    } else if (ability == AbilityType::Chest) {
        sells ? offerPair("OpenBtn", "SaleOutBtn") : offer("OpenBtn");
    } else if (ability == AbilityType::Food) {
        offer("UseBtn");
    } else if (m_config.useType == kUsableByHand) {
        sells ? offerPair("UseBtn", "SaleOutBtn") : offer("UseBtn");
    } else if (collectable) {
        sells ? offerPair("SaleOutBtn", "CollectBtn") : offer("CollectBtn");
    } else if (sells) {
        offer("SaleOutBtn");
    }
}

void EquipDetailPopUpUI::offer(const char* button) {
    setShown(button, true);
}

// Moves the buttons 100 to either side of where they stand. The shift is relative, so a second
// call for the same button would move it further.
void EquipDetailPopUpUI::offerPair(const char* left, const char* right) {
    for (const auto& [name, shift] : {std::pair{left, -kPairShift}, std::pair{right, kPairShift}}) {
        Widget* button = setShown(name, true);
        button->setPositionX(button->positionX() + shift);
    }
}
