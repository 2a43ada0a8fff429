/*
 * Runs the shop screen: one layout whose panels are switched between the card draw, the normal
 * store and the two mystery stores. Taps on tabs, the opening store and jumps from elsewhere in
 * the screen go through shopButtonPressed, which sets m_storeType, rearranges the panels and asks
 * the shop model for items. The answers come back as events, and their handlers use m_storeType to
 * decide which store to fill or update. So m_storeType must be set before the panels, the wealth
 * display or the items are dealt with.
 */
#include "features/shop/ui/ShopUI.h"

#include <algorithm>

#include "base/TextColour.h"
#include "data/player/TipsModule.h"
#include "data/player/UserInfo.h"
#include "data/tables/LocalizedStrings.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/heroes/ui/ExtractCardUI.h"
#include "features/heroes/ui/HeroResearchJadeUI.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "features/home/ui/UnlockEffect.h"
#include "features/shop/model/ShopModule.h"
#include "features/shop/ui/MysteryCell.h"
#include "features/shop/ui/ShopChargeUI.h"
#include "resources/ResourceManager.h"
#include "scene/SceneController.h"

namespace {

// These are the names of the buttons in the layout and also the keys that tabOf and storeOf
// translate.
constexpr const char* kSummonTab = "shop_summon";
constexpr const char* kNormalTab = "shop_normal";
constexpr const char* kMysteryTab = "shop_mystery";
constexpr const char* kMysteryHeroTab = "mysteryHeroBtn";
constexpr const char* kMysteryItemTab = "mysteryItemBtn";

constexpr std::array kSounds{"sound_leftSlide", "sound_rightSlide", "sound_BuyOrSaleItem"};

constexpr int kCardDrawZOrder = -1;
constexpr Vec2 kWealthInNormalStore{205, 63};
constexpr Vec2 kWealthInMysteryStore{188, 45};

const char* tabOf(StoreType store) {
    switch (store) {
        case StoreType::Normal: return kNormalTab;
        // The hero store opens through the main mystery tab, so it passes the unlock check that
        // shopButtonPressed makes for that name.
        case StoreType::MysteryHero: return kMysteryTab;
        case StoreType::MysteryItem: return kMysteryItemTab;
        default: return kSummonTab;
    }
}

StoreType storeOf(const std::string& tab) {
    if (tab == kSummonTab) return StoreType::Summon;
    if (tab == kNormalTab) return StoreType::Normal;
    // The main mystery tab and the hero tab both end up at the hero store, as would an unknown
    // name.
    return tab == kMysteryItemTab ? StoreType::MysteryItem : StoreType::MysteryHero;
}

// The fishing guide leads to the normal store, and waits unseen while the player looks at another tab.
void hideFishingGuide() {
    if (guides().isRunning(Guide::Fishing)) post(Event::GuideHide);
}

}  // namespace

ShopUI* ShopUI::create(StoreType store) {
    return engine::make<ShopUI>(store);
}

ShopUI::ShopUI(StoreType store) : m_storeType(store) {
    post(Event::HideTabBar);
    for (const char* sound : kSounds) SoundController::getInstance()->preloadEffect(sound);
    TipsModule::getInstance()->clearFreeCards();
    // The observers are in place before startWork, which already requests the first items and
    // needs ShopItemsLoaded to be heard.
    observeEvents();
    startWork();
}

ShopUI::~ShopUI() {
    // Gives back what the constructor took: the tab bar it hid and the sounds it preloaded.
    post(Event::ShowTabBar);
    for (const char* sound : kSounds) SoundController::getInstance()->unloadEffect(sound);
    ResourceManager::getInstance()->rmAllLonelyPNG();
}

void ShopUI::observeEvents() {
    observe(Event::ShopItemsLoaded, [this] { reloadShopView(); });
    observe(Event::ShopItemBought, [this] { buyItemDone(); });
    observe(Event::NotEnoughJade, [this] { notEnoughJadeCall(); });
    observe(Event::ChargeCompleted, [this] {
        // Selecting the open tab again rebuilds the page, updates the wealth and requests the
        // items afresh.
        if (m_storeType == StoreType::Normal) shopButtonPressed(kNormalTab);
    });
    observe(Event::RefreshCurrentShop, [this] { refreshCurrentShop(); });
    observe(Event::HideShopTopBar, [this] { hideTopBarCall(); });
    observe(Event::ShowShopTopBar, [this] { showTopBarCall(); });
    observe(Event::HeroConvertedToJade, [this] { refreshWealth(); });
    observe(Event::UnlocksChanged, [this] { checkUnlockState(); });
}

void ShopUI::startWork() {
    addLayout("res/Module/ShopModule/ShopModule.ExportJson");
    setText("goldLabel", UserInfo::getInstance()->getUserGold());
    setText("diamondLabel", UserInfo::getInstance()->getDiamond());
    setVisible("charge3x", ShopChargeUI::hasTripledPack());

    for (const char* tab : {kSummonTab, kNormalTab, kMysteryTab, kMysteryHeroTab, kMysteryItemTab}) {
        onTap(tab, [this, tab] { shopButtonPressed(tab); });
    }
    onTap("prevPage", [this] { turnPage(-1, "sound_leftSlide"); });
    onTap("nextPage", [this] { turnPage(1, "sound_rightSlide"); });
    onTap("refreshBtn", [this] { refresh(); });
    onClick("analyzeJadeBtn", [this] { gotoAnalyzeJadeUI(); });
    onClick("chargeBtn", [] { openPopup(ShopChargeUI::create()); });
    onClick("closeButton", [this] { close(); });

    // The first store takes the same path as a tap. Its tab translates back to m_storeType, so no
    // click is heard.
    shopButtonPressed(tabOf(m_storeType));
    schedule("passTime", 1, [this] { passTime(); });
    checkUnlockState();
}

// The steps build on one another: resetTabs frees the main tabs before chooseStore disables the
// chosen one, and showPanels and refreshWealth read the m_storeType that chooseStore sets. The
// items are requested last and arrive through reloadShopView.
void ShopUI::shopButtonPressed(const std::string& tab) {
    // Compares with the store still open, so it must come before chooseStore. A locked tab clicks
    // as well.
    if (storeOf(tab) != m_storeType) playClickSound();
    // A refusal leaves before anything is changed, so the open store stays as it is.
    if (tab == kMysteryTab && !unlocks().admits(Feature::MysteryShop)) return;
    if (tab == kMysteryItemTab && !unlocks().admits(Feature::MysteryItemShop)) return;

    clearDetails();
    resetTabs();
    chooseStore(tab);
    showPanels();
    refreshWealth();
    if (m_storeType == StoreType::Normal) createNewPage();
    // The card draw has no item list to request.
    if (m_storeType != StoreType::Summon) shop().getItems(m_storeType);
}

void ShopUI::resetTabs() {
    for (const char* button : {"prevPage", "nextPage", kMysteryHeroTab, kMysteryItemTab}) setUsable(button, false);
    for (const char* tab : {kSummonTab, kNormalTab, kMysteryTab}) setUsable(tab, true);
    // The loop has just made the tab usable; if it is hidden, it must not take taps all the same.
    find(kMysteryTab)->setTouchable(find(kMysteryTab)->isVisible());
}

void ShopUI::chooseStore(const std::string& tab) {
    m_storeType = storeOf(tab);
    // Both mystery stores sit under the main mystery tab, so that tab is the one disabled even
    // when the item tab was pressed. The cases below then free the button that leads to the other
    // mystery store.
    setUsable(isMysteryStore(m_storeType) ? kMysteryTab : tab, false);
    switch (m_storeType) {
        case StoreType::Summon: hideFishingGuide(); break;
        case StoreType::Normal:
            post(Event::GuideShopTabChosen);
            post(Event::GuideShow);
            break;
        case StoreType::MysteryHero:
            setUsable(kMysteryItemTab, true);
            unlocks().enterTheUnlockUI(Feature::MysteryShop);
            hideFishingGuide();
            break;
        case StoreType::MysteryItem:
            setUsable(kMysteryHeroTab, true);
            unlocks().enterTheUnlockUI(Feature::MysteryItemShop);
            break;
    }
}

void ShopUI::showPanels() {
    const bool normal = m_storeType == StoreType::Normal;
    const bool mystery = isMysteryStore(m_storeType);

    setVisible("boardSaler", normal);
    setShown("boardSalerBlock", normal);
    setVisible("saleBlockBack", normal);
    find("salePageContainer")->setEnabled(normal);
    for (const char* name : {"mysteryPanel", "refreshBtn", "analyzeJadeBtn"}) setShown(name, mystery);

    // Clears what the stores left behind before the new one is set up. Going from the hero store
    // to the item store keeps the cells here, since both count as mystery.
    if (!normal) removePages();
    if (!mystery) clearMysteryCells();
    // The exchange empties the member while the returned reference keeps the card draw alive until
    // it is removed. Choosing the summon tab again builds a new one.
    if (m_cardDraw) std::exchange(m_cardDraw, nullptr)->removeFromParent();

    if (normal) {
        setImage("boardSaler", "shop_normalSaler.png");
        find("wealthBack")->setPosition(kWealthInNormalStore);
    } else if (mystery) {
        find("wealthBack")->setPosition(kWealthInMysteryStore);
        // The countdown of the previous mystery store does not apply to this one, so the timer is
        // stopped and its text blanked.
        m_freezeTime = kNotCounting;
        setText("timeLabel", "", TextColour::getColour(TextColour::WHITE));
    } else {
        m_cardDraw = ExtractCardUI::create();
        find("mysteryPanel")->parent()->addChild(m_cardDraw, kCardDrawZOrder);
    }
}

void ShopUI::hideTopBarCall() {
    // Moves the panel to z-order -2, one step below the card draw's -1; showTopBarCall brings it
    // back to 0.
    find("topPanel")->setZOrder(kCardDrawZOrder - 1);
}

void ShopUI::showTopBarCall() {
    find("topPanel")->setEnabled(true);
    find("topPanel")->setZOrder(0);
}

void ShopUI::refreshWealth() {
    // The card draw hides this wealth display, so the labels are left alone until another store
    // opens.
    setVisible("wealthBack", m_storeType != StoreType::Summon);
    if (m_storeType == StoreType::Summon) return;

    const UserInfo& user = *UserInfo::getInstance();
    setText("diamondLabel", user.getDiamond());
    if (m_storeType == StoreType::Normal) {
        setImage("goldImage", "common_goldIcon.png");
        setText("goldLabel", std::to_string(user.getUserGold()), TextColour::getColour(TextColour::WHITE));
    } else {
        // The gold icon and label are shared: in the mystery stores they show jade, in green. The
        // normal branch therefore sets picture and colour again each time.
        setImage("goldImage", "common_jadeIcon.png");
        setText("goldLabel", std::to_string(user.getJade()), TextColour::getColour(TextColour::GREEN));
        setText("refreshStoneNumLabel", EquipmentsBagModule::getInstance()->countByFuncID(AbilityType::RefreshStone));
    }
}

void ShopUI::reloadShopView() {
    // The handler goes by the store open now, not by the one that asked. On the summon tab neither
    // fill runs.
    refreshWealth();
    if (m_storeType == StoreType::Normal) fillNormalStore();
    if (isMysteryStore(m_storeType)) fillMysteryStore();
}

void ShopUI::buyItemDone() {
    refreshWealth();
    if (m_storeType == StoreType::Normal) normalPurchaseDone();
    if (isMysteryStore(m_storeType)) mysteryPurchaseDone();
    playSound("sound_BuyOrSaleItem");
}

void ShopUI::notEnoughJadeCall() {
    // The tip's text is stored under the number of the return code, written as a string.
    const std::string tip = localized(std::to_string(static_cast<int>(RetCode::E_NOT_ENOUGH_JADE)));
    // Confirming leads to the card draw within this same screen.
    confirm(
        tip, [this] { gotoExtractCard(); }, VNAlertButtonType::GoDraw);
}

void ShopUI::gotoExtractCard() {
    shopButtonPressed(kSummonTab);
}

void ShopUI::gotoAnalyzeJadeUI() {
    HeroResearchJadeUI::open(true);
}

void ShopUI::checkUnlockState() {
    // The effect can be null, so it is scaled only when there is one.
    if (Node* effect = markNewFeatures(find(kMysteryTab), {Feature::MysteryShop}, {60, 10})) effect->setScale(0.5f);
    markNewFeatures(find(kMysteryItemTab), {Feature::MysteryItemShop}, {90, 15});
}

void ShopUI::close() {
    post(Event::GuideInterrupt);
    returnToHub();
}
