/*
 * Shows the result of a win over another player and lets the player turn one of three cards. The
 * constructor fills the panel from UserInfo and arms the cards; the first press runs cardTouch,
 * which locks them and calls awardCall to fill the backs, start the turns and show extra loot.
 * overTrunOneCard sets m_isTurned, and until then close does nothing. The module the player came
 * from, read through cameFrom, switches the tavern, arena and fishing variants.
 */
#include "features/battle/view/BattlePVPWin.h"

#include "base/Format.h"
#include "base/Text.h"
#include "data/player/UserInfo.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/action/Actions.h"
#include "engine/skeleton/Skeleton.h"
#include "features/battle/sim/BattleModule.h"
#include "features/battle/view/BattleEffects.h"
#include "features/battle/view/CardActionsFactory.h"
#include "features/heroes/model/HeroesModule.h"
#include "features/home/model/FunctionUnlockModule.h"
#include "features/social/model/ChatModule.h"
#include "features/social/model/OtherInfoModule.h"
#include "scene/AwardPopUI.h"
#include "scene/SceneController.h"
#include "toolkit/VNTips.h"

using namespace engine::actions;

namespace {

constexpr int kCardCount = 3;
constexpr int kRankedPlaces = 3000;
constexpr int kPlacesWithRise = 1000;
constexpr int kEnergyCost = 5;
constexpr int kMostFishingProps = 5;
constexpr int kBannerZ = 100;
constexpr int kLootZ = 101;
constexpr float kAtOnce = 0.00001f;
constexpr float kFlipTime = 0.5f;
constexpr float kPlunderDrop = 520;

UserInfo& user() {
    return *UserInfo::getInstance();
}

/// Empty before the first award.
const userChangedInfo& gains() {
    return *(user().getChangedInfo() ? user().getChangedInfo() : userChangedInfo::create());
}

bool cameFrom(ModuleName module) {
    return SceneController::getInstance()->getHomeInitModule() == module;
}

bool isFishing() {
    return cameFrom(ModuleName::MODULE_FISH);
}

bool hasPlundered() {
    // While fishing, a set grab flag is ignored, so the plunder and fishing branches never both
    // apply.
    return !isFishing() && user().getGrab();
}

std::string faceName(int index) {
    return formatText("card%d", index);
}

std::string backName(int index) {
    return formatText("card%dbg", index);
}

// The back of a card ends up seen from behind, so what lies on it is turned round beforehand.
void layPicture(Widget* back, Widget* picture) {
    picture->setPosition({0, 20});
    back->addChild(picture);
    picture->runAction(orbitFlip(kAtOnce, 0, -180));
}

void layName(Widget* back, const std::string& name) {
    auto* label = Label::create(name, 14);
    label->setScaleX(-1);
    label->setPosition({0, -40});
    back->addChild(label);
}

Widget* makeCurrencyPrize(const char* picture, const char* nameKey, std::optional<int> amount) {
    auto* prize = ImageView::create(picture);
    // The displayed name travels as the widget's name; showPrize reads it back for the label on
    // the card.
    prize->setName(localized(nameKey));
    if (amount) {
        auto* label = Label::create(std::to_string(*amount), 20);
        label->setAnchor({1, 0.5f});
        label->setPosition({25, -20});
        prize->addChild(label);
    }
    return prize;
}

Widget* makeItemPrize(BaseItem& item, bool withBase) {
    item.setIsHaveBaseImage(withBase);
    Widget* prize = item.getIcon();
    prize->setName(item.getName());
    return prize;
}

}  // namespace

BattlePVPWin* BattlePVPWin::create() {
    return engine::make<BattlePVPWin>();
}

BattlePVPWin::BattlePVPWin() {
    useResource("res/Scenes/BattleScene/BattlePVPWin/BattlePvPWin0.plist");
    m_rootWidget = addLayout("res/Scenes/BattleScene/BattlePVPWin/BattlePvPWin_1.ExportJson");
    showWinner();
    showReportButton();
    showGains();
    dealCards();
    onTap("touchPanel", [this] { close(); });
    for (const char* name : {"getPropOKBtn", "showGetPropBg"})
        find(name)->onRelease([this] { closeGetPropsBtnCall(); });
    onTap("plunderPanel", [this] { hidePlunder(); });
    showSurprises();
    unlocks().checkAllFunctionsHaveNewUnlock(false);
}

void BattlePVPWin::showWinner() {
    if (const Hero* leader = HeroesModule::getInstance()->getHeroByOnStagePos(0)) {
        HeroConfigManager::getInstance()->setHeroImageForImageView(find<ImageView>("heroImage"), leader->m_id);
    }
    setText("lianzhanLBMFont", user().getPubConWin());
    for (const char* name : {"lianzhanLBMFont", "zhanshaImage", "lianzhanImage"}) {
        setVisible(name, cameFrom(ModuleName::MODULE_TAVERN));
    }
    m_rootWidget->addChild(makeEffect(battleFile("BattlePVPWin/BattleOverWinAni"), {320, isTallDisplay() ? 668 : 480}),
                           kBannerZ);
}

void BattlePVPWin::showReportButton() {
    const bool inTavern = cameFrom(ModuleName::MODULE_TAVERN);
    const bool offered = inTavern || cameFrom(ModuleName::MODULE_ARENA);
    auto* button = find<Button>("reportBtn");
    if (inTavern) {
        button->setPictures("BattlePvPWin_tonggao.png", "BattlePvPWin_tonggao.png");
        button->setZoomsWhenPressed(true);
        setVisible("reportCost", true);
    }
    setShown(onTap(button, [this] { reportBtnCall(); }), offered);
    setVisible("reportBtn_back", offered);
}

void BattlePVPWin::showGains() {
    const int rank = user().getSPVPRank();
    // Ranks count from 0: 2999 is shown as 3000, and from 3000 on the text for no ranking stands
    // instead.
    setText("nowRankingLabel", rank < kRankedPlaces ? std::to_string(rank + 1) : localized("noranking"));
    // A smaller rank is better, so a climb from 50 to 40 gives 10. The label is hidden from rank
    // 1000 on.
    setVisible(setText("riseNumLabel", user().getSPVPOldRank() - rank), rank < kPlacesWithRise);
    if (const auto exp = gains().getExp()) setText("getExpLabel", *exp);
    setText("getPrest", gains().getPrestigeChanged());

    BattleDelegate* mode = BattleModule::GetInstance()->getBattleOverDelegate();
    // Without a delegate the battle counts as paid.
    const bool paid = !mode || mode->getBattleType() != kMatchBattleType;
    setVisible(setText("costLabel", kEnergyCost), paid);
    setVisible("costImage", paid);
}

void BattlePVPWin::dealCards() {
    for (int index = 1; index <= kCardCount; ++index) {
        Widget* card = find(faceName(index));
        card->setTag(index);
        card->setTouchable(true);
        card->onPress([this](Widget* touched) { cardTouch(touched); });
        // The cards start 0.2 s apart and one pulse lasts 0.6 s, so the pulses run across the row
        // in turn. The 10000 repeats would last 100 minutes; cardTouch ends them sooner.
        card->runAction(sequence({delay(0.2f * (index - 1)),
                                  repeat(sequence({scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1), delay(0.4f)}), 10000)}));
    }
}

void BattlePVPWin::showSurprises() {
    const userChangedInfo* drops = user().getunexpectedChangedInfo();
    if (!drops) return;
    std::vector<RefPtr<BaseItem>> items(drops->getPieceList().begin(), drops->getPieceList().end());
    items.insert(items.end(), drops->getPropList().begin(), drops->getPropList().end());
    if (items.empty() && drops->getAvatarList().empty()) return;

    auto* popup = AwardPopUI::create();
    popup->setItemList(items, drops->getAvatarList());
    popup->setTitle(AwardPopUI::TITLE_GODREWARD);
    openPopup(popup);
    popup->runAction(CardActionsFactory::popup());
}

void BattlePVPWin::cardTouch(Widget* card) {
    m_touchedCard = card;
    m_chosenIndex = card->tag();
    for (int index = 1; index <= kCardCount; ++index) {
        Widget* face = find(faceName(index));
        // Stopping a pulse can leave the face at a scale of up to 1.1, hence the reset to 1. All
        // three faces are locked, so a second card can't be chosen.
        face->stopAllActions();
        face->setScale(1);
        face->setTouchable(false);
    }
    setVisible("pickHint", false);
    setVisible("closeHint", true);
    awardCall();
}

void BattlePVPWin::awardCall() {
    const Props& missed = user().getnotGetReward();
    // Advances for the unchosen cards alone: with card 2 chosen, card 1 gets the first missed
    // prize and card 3 the second. That takes two entries, so with fewer the other backs stay
    // empty, though they still turn.
    auto nextMissed = missed.begin();
    for (int index = 1; index <= kCardCount; ++index) {
        Widget* back = find(backName(index));
        if (index == m_chosenIndex) {
            showPrize(back);
        } else if (missed.size() > 1) {
            PropMes& item = **nextMissed++;
            layPicture(back, item.getIcon());
            layName(back, item.getName());
            item.setIsHaveBaseImage(false);
        }
        // The other two wait 0.5 s, which is when the face of the chosen card has finished its
        // flip.
        overTrunOneCard(index, index == m_chosenIndex ? 0 : kFlipTime);
    }
    showGetProps();
}

void BattlePVPWin::showPrize(Widget* back) {
    // The first case that holds decides: a kick while fishing, then plunder, then the award. If
    // getGetAward returns null as well, the back stays blank.
    if (isFishing() && user().getKick()) {
        layPicture(back, ImageView::create("Battle_quzhu.png"));
    } else if (hasPlundered()) {
        if (const auto gold = gains().getGold()) setText("getGoldLabel", *gold);
        slidePlunderIn();
        layPicture(back, ImageView::create("BattleScene_lueduo.png"));
    } else if (Widget* prize = getGetAward(true)) {
        layName(back, prize->name());
        layPicture(back, prize);
    }

    Widget* light = find("touchlight");
    light->setPosition(back->position());
    // The chosen card takes 0.8 s to turn, 0.5 for the face and 0.3 for the back, so the light
    // starts to pulse after that.
    light->runAction(sequence({delay(1.5f), repeat(sequence({fadeIn(1), fadeOut(1)}), 100000)}));
}

// Gives one prize, the first present in this order: an award of gold and a prop appears as gold.
// The getSowrd prize carries no amount.
Widget* BattlePVPWin::getGetAward(bool withBase) {
    const userChangedInfo& won = gains();
    if (won.getGold()) return makeCurrencyPrize("common_awardGold.png", "pvp_gold", won.getGold());
    if (won.getDiamond()) return makeCurrencyPrize("common_awardDiamond.png", "pvp_diamon", won.getDiamond());
    if (won.getSowrd()) return makeCurrencyPrize("RoleBagIcon_Hero_canjian.png", "pvp_canjian", std::nullopt);
    if (!won.getPropList().empty()) return makeItemPrize(*won.getPropList().front(), withBase);
    if (!won.getPieceList().empty()) return makeItemPrize(*won.getPieceList().front(), withBase);
    return nullptr;
}

void BattlePVPWin::overTrunOneCard(int index, float wait) {
    // The face turns edge-on and fades, then the back takes over from -90 to -180. With no wait,
    // the face turns until 0.5 s, the back until 0.8 s, and its swell to 1.1 and back ends at 2.0
    // s.
    find(faceName(index))->runAction(sequence({delay(wait), orbitFlip(kFlipTime, 0, -90), fadeOut(0.0001f)}));

    Widget* back = setVisible(backName(index), true);
    // Keeps the back too small to see until its turn comes; the scaleTo(0, 1) below restores it at
    // the moment its flip begins.
    back->setScale(kAtOnce);
    back->runAction(sequence({delay(wait + kFlipTime), orbitFlip(0.3f, -90, -90)}));
    back->runAction(
        sequence({delay(wait + kFlipTime), scaleTo(0, 1), delay(0.5f), scaleTo(0.5f, 1.1f), scaleTo(0.5f, 1)}));
    // Set when the turning starts, not when it ends, so close works from then on.
    m_isTurned = true;
}

void BattlePVPWin::slidePlunderIn() {
    Widget* panel = setVisible("plunderPanel", true);
    // Starts 520 up, drops to 0 and then rises again to rest at 20.
    panel->setPosition({0, kPlunderDrop});
    panel->runAction(sequence({easeInOut(moveBy(0.5f, {0, -kPlunderDrop}), 2), easeInOut(moveBy(0.3f, {0, 20}), 2)}));
}

void BattlePVPWin::showGetProps() {
    if (hasPlundered()) {
        addChild(makeEffect(battleFile("BattlePVPWin/PVPLootedGold_SpecialEffects"), {320, 0}), kLootZ);
    } else if (isFishing() && !user().getKick()) {
        // The fishing haul reuses the plunder panel, so its gold parts are hidden first.
        setVisible("getGoldLabel", false);
        setVisible("lueduoGoldImage", false);
        slidePlunderIn();
        const Props& props = gains().getPropList();
        // Draws up to five icons, at x = 60, 130, 200, 270 and 340; further props are left out.
        for (int i = 0; i < std::min<int>(std::ssize(props), kMostFishingProps); ++i) {
            ImageView* icon = props[i]->getIcon();
            icon->setPosition({i * 70 + 60, 48});
            find("plunderBg")->addChild(icon);
        }
    }
}

void BattlePVPWin::closeGetPropsBtnCall() {
    find("getPropOKBtn")->setTouchable(false);
    setVisible("showGetProp", false);
    setShown("showGetPropBg", false);
}

void BattlePVPWin::hidePlunder() {
    find("plunderPanel")->runAction(sequence({moveBy(0.5f, {0, 550}), moveBy(0, {0, 10000})}));
}

void BattlePVPWin::reportBtnCall() {
    // reportBtn is shown in the tavern and the arena alone, so this branch serves the tavern.
    if (!cameFrom(ModuleName::MODULE_ARENA)) {
        ChatModule::getInstance()->boardcastWin(OtherInfoModule::getInstance()->getChallengedId());
        return;
    }
    if (BattleDelegate* mode = BattleModule::GetInstance()->getBattleOverDelegate()) mode->sendFriendRequest(true);
    auto* tip = VNTips::create(localized("battle_PVPAddFirend"));
    tip->setPosition({320, 900});
    addChild(tip, VNTips::kZOrder);
}

void BattlePVPWin::close() {
    if (!m_isTurned) return;
    // With a handler, close leaves the removal to it. Nothing that uses the panel may follow this
    // line, as either way the panel can be gone afterwards.
    m_onClose ? m_onClose(this) : removeFromParent();
}
