/*
 * Draws a card from the state of its StageSlot and redraws or animates it as events arrive. A tap
 * only posts StageSlotTaken with the slot's id; the card turns over when its own observer hears
 * that id, then plays its effect, shows the tips and posts DropCardTaken. On a map of slots, a
 * defeated monster's card marks the slot done and posts StageMonsterVanished, which the cards
 * without a monster answer by casting off their chains. The handlers and the drawing read m_slot,
 * so initWithSlot has to come before anything else.
 */
#include "features/campaign/ui/HexWidgetUI.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Look.h"
#include "base/SoundController.h"
#include "data/tables/AvatarConfigManager.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/MonsterConfigManager.h"
#include "engine/action/Actions.h"
#include "engine/core/Values.h"
#include "engine/skeleton/Skeleton.h"
#include "features/campaign/ui/CampaignParts.h"
#include "resources/ResourceManager.h"
#include "toolkit/ShapedPanel.h"

using namespace engine::actions;

namespace {

// Ties a currency's amount in the slot to its looks and text through a pointer to member, so that
// one loop can walk all five.
struct Currency {
    // Empty means that the slot does not hold this currency. An amount of 0 still counts as held,
    // because the loops test the optional and not the number.
    std::optional<int> StageSlot::*amount;
    const char* picture;
    const char* effect;
    const char* tip;
};
constexpr Currency kGold{&StageSlot::Gold, "worldmap_gold.png", "Worldmap_jinbitiaodong", "worldmap_getGold"};
constexpr Currency kDiamond{&StageSlot::Diamond, "worldmap_diamond.png", "Worldmap_zuanshitiaodong",
                            "worldmap_getDiamond"};
constexpr Currency kStamina{&StageSlot::Stamina, "worldmap_stamina.png", "Worldmap_tiliyaoshuitiaodong",
                            "worldmap_getStamina"};
constexpr Currency kJade{&StageSlot::Jade, "Worldmap_Guiyvtiaodong.png", "Worldmap_Guiyvtiaodong", "worldmap_getJade"};
constexpr Currency kEnergy{&StageSlot::Energy, "wolrdmap_energy.png", "Worldmap_nengliang", "worldmap_getEnergy"};

constexpr Size kHexSize{110, 110};
constexpr int kBestQuality = 4;
constexpr float kHeroScale = 0.55f;
constexpr float kMonsterScale = 9.f / 14;
constexpr int kMonsterZOrder = 20;
constexpr float kFlipSeconds = 0.15f;

}  // namespace

// m_content is created inside m_hexPanel, so m_hexPanel must stay declared before it in the class:
// members are initialised in the order of declaration.
HexWidgetUI::HexWidgetUI()
    : m_back(addImage(this, {})),
      m_level(addImage(this, {})),
      m_hexPanel(vorn::VNPanelHex::create()),
      m_content(addImage(m_hexPanel, {})) {
    m_hexPanel->setSize(kHexSize);
    addChild(m_hexPanel);
    m_chain = addImage(this, "worldmap_chain.png");
    m_chain->setVisible(false);
    m_back->setName("dropCard");
    onTap(m_back, [this] { CallbackClickGet(); });
}

HexWidgetUI::~HexWidgetUI() {
    // The name is empty unless showGoods has drawn a hero, so other cards release nothing here.
    if (!m_heroPicture.empty()) ResourceManager::getInstance()->rmSpriteSyncForLonelyPNG(headPath(m_heroPicture));
}

void HexWidgetUI::initWithSlot(int backKind, int, int, StageSlot* slot) {
    m_backKind = backKind;
    m_slot = slot;
    setUserObject(slot);
    showItemInHex();

    // The event reaches every card that observes it, so each one compares the id with its own
    // slot's.
    observe(Event::StageSlotTaken, [this](auto* slotId) {
        if (isNamedBy(slotId)) CallbackgetItemSuccess();
    });
    observe(Event::HookTakeDropCard, [this](engine::Object* card) {
        if (card == this) CallbackClickGet();
    });
    observe(Event::StageMonsterDefeated, [this](auto* slotId) {
        if (m_slot->MonsterID && isNamedBy(slotId)) playDefeat();
    });
    observe(Event::StageMonsterVanished, [this] {
        if (!m_slot->MonsterID) playUnchaining();
    });
}

// A null payload or one that is not an Integer makes the cast yield null and so matches no card.
bool HexWidgetUI::isNamedBy(const engine::Object* slotId) const {
    const auto* id = dynamic_cast<const engine::Integer*>(slotId);
    return id && id->value() == m_slot->ID;
}

// The two kinds work in opposite ways: a monster's slot turns gray once it is done, while any
// other slot is gray until the monsters are dead.
bool HexWidgetUI::isGray() const {
    return m_slot->MonsterID ? m_slot->Done : !StageLayout::isMosterAllDead();
}

// Several kinds share a picture: kinds 0, 3 and 6 all give 1, and kind 4 gives 10. Kinds outside 0
// to 16 fall back to 1.
int HexWidgetUI::getRealIndex(int backKind) {
    constexpr std::array kPictures{1, 4, 2, 1, 10, 3, 1, 8, 10, 2, 4, 8, 6, 5, 9, 7, 8};  // by kind
    return backKind >= 0 && backKind < std::ssize(kPictures) ? kPictures[backKind] : 1;
}

std::string HexWidgetUI::getBackName(int backKind) {
    return formatText("worldmap_hexBack%d.png", getRealIndex(backKind));
}

void HexWidgetUI::showItemInHex() {
    const int quality = m_slot->Quality;
    m_back->setPicture(getBackName(m_backKind));
    // A quality outside 1 to 4 gets the first picture, so 5 is drawn like 1 and not like 4.
    m_level->setPicture(formatText("worldmap_hexlevel%d.png", quality >= 1 && quality <= kBestQuality ? quality : 1));

    // The order decides what a slot with several traits shows: Mstore comes before a monster, and
    // goods appear only on a slot that is done. Otherwise the level picture becomes the card's
    // back side.
    if (m_slot->Mstore) {
        m_content->setPicture("worldmap_mStore.png");
    } else if (m_slot->MonsterID) {
        showMonster();
    } else if (m_slot->Done) {
        showGoods();
    } else {
        m_level->setPicture(getBackBackName());
    }
    showGray(isGray());
}

// A later kind covers an earlier one.
void HexWidgetUI::showGoods() {
    // The card can be drawn more than once, as after playUnchaining, and without this the icons of
    // the earlier drawing would stay underneath.
    m_content->removeAllChildren();
    // Both calls replace what was there, so a slot with Gold and Diamond ends up with the diamond
    // picture and its effect.
    for (const Currency& currency : {kGold, kDiamond, kStamina, kJade, kEnergy}) {
        if (!std::invoke(currency.amount, *m_slot)) continue;
        m_content->setPicture(currency.picture);
        addArmature(currency.effect);
    }
    if (m_slot->Prop) {
        const Widget* icon = PropMes::create(json::object({{"id", m_slot->Prop->getId()}}))->getIcon();
        for (Widget* part : icon->widgets()) m_content->addChild(part);  // all but the square frame
        // Takes away the effect that a currency may have left, so that it does not play for the
        // prop.
        addArmature({});
    }
    if (m_slot->AvatarID) {
        const AvatarBaseProp* part = AvatarConfigManager::getInstance()->getAvatarByID(*m_slot->AvatarID);
        if (part) m_content->setPicture(part->iconImage);
        addArmature({});
    }
    if (m_slot->PlotID) {
        m_content->setPicture("worldmap_plotIcon.png");
        addArmature({});
    }
    if (m_slot->Hero) {
        // The name is kept because the destructor needs it to release the picture.
        m_heroPicture = HeroConfigManager::getInstance()->getHalfImageByID(*m_slot->Hero);
        addImage(m_content, loadHead(m_heroPicture))->setScale(kHeroScale);
    }
}

void HexWidgetUI::showMonster() {
    setZOrder(kMonsterZOrder);
    if (m_slot->Done) {
        m_level->setPicture("worldmap_instance_dead.png");
        m_level->setScale(1);
        m_content->setVisible(false);
        return;
    }
    m_content->setPicture(loadHead(MonsterConfigManager::getInstance()->getHeadNameByID(*m_slot->MonsterID)));
    m_content->setScale(kMonsterScale);
    m_hexPanel->setClippingEnabled(true);

    useResource("res/Animation/World/Worldmap_TheLevelOfSleep0.plist");
    useResource("res/Animation/World/Worldmap_TheLevelOfSleep.ExportJson");
    addArmature("Worldmap_TheLevelOfSleep");
    m_effect->setPosition({20, 50});
    // This effect plays at once, whereas those added by showGoods stay hidden until the card has
    // been turned.
    playEffect();
}

void HexWidgetUI::showGray(bool gray) {
    // A dead monster's slot is gray but not chained, so its level picture keeps its colours. A
    // gray card takes no taps in either case.
    const bool chained = gray && !m_slot->MonsterID;
    setGray(m_content, gray);
    setGray(m_back, gray);
    setGray(m_level, chained);
    m_chain->setVisible(chained);
    m_back->setTouchable(!gray);
}

void HexWidgetUI::addArmature(const std::string& name) {
    if (m_effect) std::exchange(m_effect, nullptr)->removeFromParent();
    if (name.empty()) return;

    m_effect = addSkeleton(this, name);
    m_effect->setVisible(false);
}

void HexWidgetUI::playEffect() {
    if (!m_effect) return;
    m_effect->setVisible(true);
    m_effect->play(0);
}

void HexWidgetUI::CallbackClickGet() {
    // Touch goes off before the event is posted, so a second tap cannot take the slot twice.
    m_back->setTouchable(false);
    post(Event::StageSlotTaken, m_slot->ID);
}

void HexWidgetUI::CallbackgetItemSuccess() {
    m_back->setTouchable(false);
    playSound("sound_pickitem");

    // Runs while the card is scaled to zero width, which hides the change of pictures.
    const auto showBack = [this] {
        m_hexPanel->setVisible(false);
        m_level->setPicture(getBackBackName());
    };
    const auto reveal = [this] {
        playEffect();
        CallbackshowTipsText();
    };
    // The count is taken at 60 a second: 90 makes a wait of 1.5 seconds, so HookDropCardCollected
    // comes after the effect. Without an effect there is no wait.
    const float wait = m_effect ? m_effect->movementCount() / 60.f : 0;
    runAction(sequence({scaleTo(kFlipSeconds, 0, 1), call(showBack), scaleTo(kFlipSeconds, 1, 1), call(reveal),
                        delay(wait), call([] { post(Event::HookDropCardCollected); })}));
}

void HexWidgetUI::CallbackshowTipsText() {
    // A prop is told instead of any currency. Among currencies only the first one found is told,
    // while a hero gets a tip in addition.
    if (m_slot->Prop) {
        post(Event::ItemTip, m_slot->Prop.get());
    } else {
        for (const Currency& currency : {kGold, kDiamond, kJade, kStamina, kEnergy}) {
            const std::optional<int> amount = std::invoke(currency.amount, *m_slot);
            if (!amount) continue;
            showTip(localized(currency.tip, *amount));
            break;
        }
    }
    if (m_slot->Hero)
        showTip(localized("worldmap_getHero", HeroConfigManager::getInstance()->getNameByID(*m_slot->Hero)));
    // Posted last because ColletItemsPanel answers the final card by emptying its holders, this
    // card's among them.
    post(Event::DropCardTaken, this);
}

void HexWidgetUI::playDefeat() {
    playEffect();
    // The moves add up to zero, so the picture ends each shake where it began.
    auto* shake = sequence({moveBy(1.f / 30, {10, 0}), moveBy(1.f / 15, {-20, 0}), moveBy(1.f / 30, {10, 0})});
    m_content->runAction(sequence({delay(0.25f), repeat(shake, 6), fadeOut(1.f / 12)}));

    const auto die = [this] {
        m_slot->Done = true;
        showItemInHex();
    };
    // The head is gone after 0.25 + 6 × 2/15 + 1/12, about 1.13 seconds, just before
    // StageMonsterVanished is posted at 7/6. The slot becomes done 1/3 of a second after that.
    runAction(sequence({delay(7.f / 6), call([] { post(Event::StageMonsterVanished); }), delay(1.f / 3), call(die)}));
}

void HexWidgetUI::playUnchaining() {
    useResource("res/Animation/World/SkillAnihuabanfeiwu0.plist");
    useResource("res/Animation/World/SkillAnihuabanfeiwu.ExportJson");
    addArmature("SkillAnihuabanfeiwu");
    playEffect();
    m_chain->setVisible(false);

    const auto jump = [this] { m_content->runAction(jumpBy(1.f / 3, {}, 50, 1)); };
    // The redraw comes one second after StageMonsterVanished. The defeated monster's slot has been
    // done for 2/3 of a second by then, so isGray is asked about the new state.
    runAction(sequence({delay(0.25f), call(jump), delay(1.f / 6), call([this] { setGray(m_content, false); }),
                        delay(7.f / 12), call([this] { showItemInHex(); })}));
}
