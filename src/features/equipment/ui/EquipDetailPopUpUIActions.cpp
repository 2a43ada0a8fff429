// What the buttons of the item detail pop-up do.
#include <algorithm>

#include "base/Json.h"
#include "base/SoundController.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/NewWorldMapConfigManager.h"
#include "features/campaign/ui/MissionSelectUI.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/equipment/ui/ChangeNameUI.h"
#include "features/equipment/ui/EquipDetailPopUpUI.h"
#include "features/equipment/ui/ItemWidgets.h"
#include "features/home/model/FunctionUnlockModule.h"
#include "net/Net.h"
#include "scene/SceneController.h"
#include "toolkit/VNAlertView.h"

namespace {

// Anything better is sold only after a question.
constexpr int kPlainQuality = 2;
constexpr unsigned kPlainUpLevel = 49;

// A gem counts only in a punched hole with a non-zero id, so an item with punched but empty holes
// passes as having none.
bool hasGemSet(const PropMes& item) {
    return std::ranges::any_of(item.getGemArray(),
                               [](const auto& gem) { return gem->isPunched() && gem->getId() != 0; });
}

}  // namespace

// Holds the text keys of the four questions. Both callers fill it by position, so reordering the
// fields without changing those lists would swap the questions. The order of the fields is not the
// order in which sellAfterWarning() tests for them.
struct EquipDetailPopUpUI::SaleWarnings {
    const char* gemSet;
    const char* poweredUp;
    const char* precious;
    const char* worn;
};

// After a use, the pop-up stays for as long as the stack lasts.
void EquipDetailPopUpUI::CloseMySelf(engine::Object* sender) {
    // Staying open needs both a true payload and a source in the backpack; otherwise the pop-up
    // closes with a click sound.
    if (!payloadBool(sender) || !places::isInBackpack(m_source->place)) {
        playClickSound();
        return closePopup(this);
    }

    // The cell is read again by place, because the stack there may be used up or replaced by now.
    PropMes* left = playerBag().getPropByPos(m_source->place);
    // What a gift held may have taken its cell.
    if (!left || left->getNum() == 0 || left->getId() != m_source->getId()) return closePopup(this);

    // Only the source and its icon are renewed. m_config is a reference set at construction and
    // still fits, since the id has just been found unchanged.
    setSource(left);
    Widget* frame = find("EquipBack");
    frame->removeAllChildren();
    frame->addChild(left->getIcon());
}

bool EquipDetailPopUpUI::isResearchMaterial() const {
    return m_config.abylityType == AbilityType::Collectable && m_config.abylityArgs2 == 1;
}

void EquipDetailPopUpUI::sellEquipCallBack() {
    if (isResearchMaterial()) {
        // While hero research is locked, the button merely closes the pop-up.
        if (unlocks().admits(Feature::HeroResearch)) goToModule(ModuleName::MODULE_HERO_RESEARCH_EXP);
        return closePopup(this);
    }
    sellAfterWarning({"equipdetailpopup_alertSale_diamond", "equipdetailpopup_alertSale_strengthen",
                      "equipdetailpopup_alertSale_quality", "equipdetailpopup_alertSale_equiped"});
}

void EquipDetailPopUpUI::analyzeQuenchingStone() {
    sellAfterWarning({"equipdetailpopup_alertAnalyze_diamond", "equipdetailpopup_alertAnalyze_strengthen",
                      "equipdetailpopup_alertAnalyze_quality", "equipdetailpopup_alertAnalyze_equiped"});
}

// Asks one question at most, since the first test that holds wins: gems, then worn, then powered
// up, then precious. A worn item at level 3 with a gem set is asked about only for its gem. A yes
// leads to CallbackConfirmSell(), as does an item that needs no question.
void EquipDetailPopUpUI::sellAfterWarning(const SaleWarnings& warnings) {
    const auto ask = [this](const char* key) {
        return confirm(
            localized(key), [this] { CallbackConfirmSell(); }, VNAlertButtonType::Ok);
    };

    if (hasGemSet(*m_source)) {
        ask(warnings.gemSet);
    } else if (!places::isInBackpack(m_source->place)) {
        ask(warnings.worn);
    } else if (m_source->level > 0) {
        // Quality 2 at up level 49 is sold without a question, while quality 3 or up level 50
        // brings one up.
        ask(warnings.poweredUp);
    } else if (m_config.quality > kPlainQuality || m_source->up_level > kPlainUpLevel) {
        ask(warnings.precious)->setTextColor(qualityColour(m_config.quality));
    } else {
        CallbackConfirmSell();
    }
}

// Selling and analyzing both end in this request, which carries a list of one item. Nothing is
// taken from the bag here.
void EquipDetailPopUpUI::CallbackConfirmSell() {
    playSound("sound_BuyOrSaleItem");
    sendRequest(Command::SellItems, json::object({{"item", json::array(std::array{m_source->getJsonData()})}}));
}

void EquipDetailPopUpUI::OpenGiftBtnRelease() {
    playerBag().openGift(m_source);
}

// Food and renaming lead to screens of their own and post ItemConsumed here, without calling
// useGift(). Food does nothing at all while hero feeding is locked.
void EquipDetailPopUpUI::UserGiftBtnRelease() {
    switch (m_config.abylityType) {
        case AbilityType::Food:
            if (!unlocks().admits(Feature::HeroFeeding)) return;
            goToModule(ModuleName::MODULE_FEED_HERO);
            return post(Event::ItemConsumed);
        case AbilityType::Rename: post(Event::ItemConsumed); return openPopup(ChangeNameUI::create());
        default: return playerBag().useGift(m_source);
    }
}

void EquipDetailPopUpUI::collectBtnRelease() {
    // With no such mission in the table, the tap is ignored and the pop-up stays open.
    if (!NewWorldMapConfigManager::getInstance()->getMissionByID(m_config.abylityArgs)) return;

    MissionSelectUI::goToMission(m_config.abylityArgs);
    closePopup(this);
}
