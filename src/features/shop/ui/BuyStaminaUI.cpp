/*
 * Runs the refill window for stamina or energy. The constructor requests the normal store's offers
 * and draws nothing yet; once they are loaded, showUI() looks for the matching offer, builds the
 * window and fills it. Purchases and bag changes fill it again through refreshUI(). A failed
 * answer or a missing offer ends in giveUp() instead.
 */
#include "features/shop/ui/BuyStaminaUI.h"

#include "base/Answer.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/shop/model/ShopModule.h"
#include "features/shop/ui/PromisedReward.h"
#include "net/Net.h"

BuyStaminaUI* BuyStaminaUI::createWithType(BuyType type) {
    return engine::make<BuyStaminaUI>(type);
}

BuyStaminaUI::BuyStaminaUI(BuyType type) : m_buyType(type) {
    shown = true;
    useResource("res/Module/BuyStaminaUI/BuyStaminaUI0.plist");
    shop().getItems(StoreType::Normal);

    observe(Event::ShopItemsLoaded, [this] { showUI(); });
    observe(Event::ShopItemBought, [this] { refreshUI(); });
    observe(Event::BagChanged, [this] { refreshUI(); });
    // Handles only the failure; a good answer reaches the window through ShopItemsLoaded.
    observeOwnAnswers(*this, Command::ShopItems, [this](auto* payload) {
        const auto answer = readAnswer(payload, MissingRet::Fails);
        if (!answer || !answer->ok()) giveUp();
    });
}

BuyStaminaUI::~BuyStaminaUI() {
    shown = false;
}

// The first offer with the wanted ability wins, so a second one further down the list is not
// shown.
int BuyStaminaUI::findOffer() const {
    const AbilityType wanted = m_buyType == BuyType::Stamina ? AbilityType::Stamina : AbilityType::Energy;
    const ShopItems& offers = shop().offers(StoreType::Normal);
    for (int index = 0; index < std::ssize(offers); ++index) {
        if (offers[index]->item->getAbilityType() == wanted) return index;
    }
    return kNoOffer;
}

void BuyStaminaUI::showUI() {
    m_offerIndex = findOffer();
    if (m_offerIndex == kNoOffer) return giveUp();

    // If the offers load again, the existing window is kept and only refilled; building it twice
    // would stack a second layout on the first.
    if (!tryFind("mainPanel")) buildWindow();
    refreshUI();
}

void BuyStaminaUI::buildWindow() {
    addFixedLayout("res/Module/BuyStaminaUI/BuyStaminaUI.ExportJson");
    // The index is read at the tap, so it follows a later showUI() that found the offer at another
    // place.
    onTap("buyBtn", [this] { shop().buy(StoreType::Normal, m_offerIndex); });
    onTap("useBtn", [this] { use(); });
    onTap("closeBtn", [this] { closePopup(this); });
    setText("titleLabel",
            localized(m_buyType == BuyType::Stamina ? "buyStamiaUI_stamiaTile" : "buyStamiaUI_energyTile"));

    Widget* window = find("mainPanel");
    window->setPositionY(window->position().y + extraDisplayHeight() / 2);
    springOpen(window);
}

// With nothing to offer, the refusal is told as a plain tip after all.
void BuyStaminaUI::giveUp() {
    // The code's number, written as text, is the key of the localized tip.
    const RetCode code = m_buyType == BuyType::Stamina ? RetCode::E_NOT_ENOUGH_STAMINA : RetCode::E_NOT_ENOUGH_ENERGY;
    showTip(localized(std::to_string(static_cast<int>(code))));
    closePopup(this);
}

void BuyStaminaUI::refreshUI() {
    const ShopItem* offer = shop().offerAt(StoreType::Normal, m_offerIndex);
    if (!offer) return;

    setImage("itemIcon", EquipmentsConfigManager::getInstance()->getIconNameByID(offer->itemId));
    setText("itemNameLabel", offer->item->getName());
    setText("itemInfoLabel", offer->item->getDescrip());
    setVisible("emptyImage", offer->purchasesLeft < 1);
    setUsable("buyBtn", offer->purchasesLeft >= 1);
    setText("priceLabel", offer->cost);

    // The same refill may lie in several bag entries, so their counts are added: entries of 5 and
    // 2 show 7. The list is rebuilt on each refresh because use() takes its first entry.
    int owned = 0;
    m_ownedRefills.clear();
    for (const auto& [place, item] : EquipmentsBagModule::getInstance()->getAllProps()) {
        if (item->getId() == offer->itemId) owned += m_ownedRefills.emplace_back(item)->getNum();
    }
    setText("haveNumLabel", localized("buyStamiaUI_numLabel", owned));
    setUsable("useBtn", owned >= 1);
}

void BuyStaminaUI::use() {
    if (!m_ownedRefills.empty()) EquipmentsBagModule::getInstance()->useGift(m_ownedRefills.front());
}
