/*
 * Works through a queue of unlock rules, one card at a time, over a dark cover that takes the
 * taps. Each card goes through showUnlock, showUnlockAnimDone, a tap that calls next, and
 * hideAnimDone, which either shows the following card or closes the popup. The touch blocker lies
 * above the cover and is switched on whenever a card moves, so one tap can't advance the queue
 * twice.
 */
#include "features/home/ui/NewFunctionUnlockPopView.h"

#include "data/tables/FunctionUnlockConfigManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "features/home/model/BeginnerGuideModule.h"

using namespace engine::actions;

namespace {

constexpr int kCoverOpacity = 200;
constexpr int kBlockerZOrder = 9;
constexpr float kGrowTime = 0.5f;
constexpr float kFadeTime = 0.1f;

}  // namespace

NewFunctionUnlockPopView* NewFunctionUnlockPopView::create(const UnlockRules& rules, bool useSecondText) {
    return engine::make<NewFunctionUnlockPopView>(rules, useSecondText);
}

NewFunctionUnlockPopView::NewFunctionUnlockPopView(const UnlockRules& rules, bool useSecondText)
    : m_pending(rules.begin(), rules.end()),
      m_useSecondText(useSecondText),
      m_cover(Layout::create(engine::designSize())),
      m_touchBlocker(Layout::create(engine::designSize())) {
    useResource("res/Module/FunctionUnlockPopUI/FunctionUnlockPopUI0.plist");

    m_cover->setName("unlockCover");
    m_cover->setBackgroundColor({0, 0, 0, kCoverOpacity});
    addChild(onTap(m_cover, [this] { next(); }));

    m_touchBlocker->setTouchable(true);
    addChild(m_touchBlocker, kBlockerZOrder);
    showUnlock();
}

void NewFunctionUnlockPopView::showUnlock() {
    // With no rules at all there is no card to grow, but the blocker must still be lifted, or no
    // tap could reach the cover to close the popup.
    if (m_pending.empty()) return showUnlockAnimDone();

    const FunctionUnlockConfig* rule = m_pending.front();
    m_pending.pop_front();
    if (rule->unlockToGuideID != 0) m_guideRule = rule;

    m_card = addLayout("res/Module/FunctionUnlockPopUI/FunctionUnlockPopUI.ExportJson");
    setText("textArea", m_useSecondText && !rule->unlockText2.empty() ? rule->unlockText2 : rule->unlockText1);
    setImage("icon", rule->unlockIcon);
    setImage("titleImage", rule->unlockTitle);

    Widget* back = find("mainBack");
    back->setScale(0.1f);
    back->runAction(spawn({easeElasticOut(scaleTo(kGrowTime, 1), 0.8f), fadeIn(kFadeTime)}));
    runAction(sequence({delay(kGrowTime), call([this] { showUnlockAnimDone(); })}));
}

void NewFunctionUnlockPopView::showUnlockAnimDone() {
    m_touchBlocker->setTouchable(false);
}

void NewFunctionUnlockPopView::next() {
    m_touchBlocker->setTouchable(true);
    // There is no "mainBack" to find when the popup was opened with an empty list.
    if (Widget* back = tryFind("mainBack")) back->runAction(spawn({scaleTo(kFadeTime, 2), fadeOut(kFadeTime)}));
    // The cover fades only with the last card; between cards it stays dark.
    if (m_pending.empty()) m_cover->runAction(fadeOut(kFadeTime));
    runAction(sequence({delay(kFadeTime), call([this] { hideAnimDone(); })}));
}

void NewFunctionUnlockPopView::hideAnimDone() {
    if (m_card) m_card->removeFromParent();
    if (!m_pending.empty()) return showUnlock();

    // The rule is read from this popup, so the guide starts before the popup is closed.
    if (m_guideRule) guides().startGuide(Guide(m_guideRule->unlockToGuideID));
    closePopup(this);
}
