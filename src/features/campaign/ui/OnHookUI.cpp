/*
 * Keeps an automatic repetition going by answering events with other events, at once or after a
 * delay. The static flag and step are shared by the campaign overlay and the battle overlay, and
 * stop uses the step to tell which of them is ending. Drop cards are handed out one at a time,
 * each after the one before has been collected.
 */
#include "features/campaign/ui/OnHookUI.h"

#include "engine/action/Actions.h"
#include "engine/core/Values.h"
#include "engine/skeleton/Skeleton.h"
#include "features/campaign/ui/CampaignParts.h"

using namespace engine::actions;

namespace {

// What is heard, and what the overlay answers after a while.
struct Relay {
    Event heard;
    Event answer;
    std::vector<float> seconds;  // one answer after each; 0 is at once
};
const Relay kRelays[] = {
    {Event::HookEcho, Event::HookEchoAnswer, {0}},
    {Event::HookNewSkillShown, Event::HookDismissNewSkill, {1.1f}},
    {Event::HookNewSkillsClosed, Event::HookContinueSettlement, {0.5f, 1}},
    {Event::HookBattleLost, Event::HookLeaveBattle, {1}},
    {Event::HookNewHeroShown, Event::HookDismissNewHero, {1}},
    {Event::HookSettlementShown, Event::HookContinueSettlement, {0.5f}},
    {Event::HookSettlementFinished, Event::HookContinueSettlement, {0}},
};
constexpr float kAwardSeconds = 0.5f;
constexpr int kFightingMovement = 1;

}  // namespace

OnHookUI::OnHookUI() {
    addLayout("res/Module/OnHook/OnHookUI_1.ExportJson");
    onTap("touchBg", [this] { stop(); });
    scheduleUpdate();

    useResource("res/Scenes/LoadingScene/LoadingAndHangUpTheAnimation_Texiao0.plist");
    useResource("res/Scenes/LoadingScene/LoadingAndHangUpTheAnimation_Texiao.ExportJson");
    addSkeleton(this, "LoadingAndHangUpTheAnimation_Texiao", {320, 300})->play(kFightingMovement);
    observeRelays();
}

OnHookUI::~OnHookUI() = default;

void OnHookUI::startOnHook() {
    onHookStep = InCampaign;
    isOnHook = true;
    post(Event::OnHookChanged, true);
}

void OnHookUI::observeRelays() {
    // The handlers keep a reference to the table entry, which is sound because kRelays has static
    // storage. An entry with 0.5 and 1 posts its answer twice, both delays counting from the
    // moment the event is heard.
    for (const Relay& relay : kRelays) {
        observe(relay.heard, [this, &relay] {
            if (!isOnHook) return;
            for (const float seconds : relay.seconds) postAfter(seconds, relay.answer);
        });
    }
    observe(Event::HookAwardShown, [this] { postAfter(kAwardSeconds, Event::HookCloseAward); });
    observe(Event::HookSecondStep, [] { onHookStep = InBattle; });
    observe(Event::HookBattleRequestFailed, [this] {
        if (isOnHook) stop();
    });

    observe(Event::HookDropCardsDealt, [this](auto* cards) {
        m_cards = payloadAs<engine::Array>(cards);
        m_nextCard = 0;
    });
    for (const Event event : {Event::HookDropsReady, Event::HookDropCardCollected}) {
        observe(event, [this] { handOutNextCard(); });
    }
}

void OnHookUI::postAfter(float seconds, Event event) {
    // Zero posts within the same call; any other delay runs as an action on this overlay.
    if (seconds == 0) return post(event);
    runAction(sequence({delay(seconds), call([event] { post(event); })}));
}

void OnHookUI::handOutNextCard() {
    if (!m_cards || m_nextCard >= m_cards->size()) return forgetCards();
    // The index moves on before the event goes out, so a handler that reports the card collected
    // at once gets the next one. With three cards, the fourth call finds none left and drops the
    // list.
    post(Event::HookTakeDropCard, m_cards->at(m_nextCard++));
}

void OnHookUI::forgetCards() {
    m_cards.reset();
    m_nextCard = 0;
}

// The mission screen's overlay finds out here that the battle's was tapped.
void OnHookUI::update(float) {
    // A tap on the battle overlay clears the flag, and the campaign overlay closes itself on its
    // next update. The flag must therefore be set before an overlay's first update. The step is
    // put back to InCampaign because stop closes nothing when it is Off.
    if (isOnHook) return;
    onHookStep = InCampaign;
    stop();
}

void OnHookUI::stop() {
    forgetCards();
    if (onHookStep == InCampaign) {
        closePopup(this, vorn::HOOK_LAYER);
        isOnHook = false;
        onHookStep = Off;
        post(Event::OnHookChanged, false);
    } else if (onHookStep == InBattle) {
        // Only the battle overlay leaves here; the step goes back to InCampaign for the one that
        // remains.
        isOnHook = false;
        onHookStep = InCampaign;
        post(Event::OnHookChanged, false);
        removeFromParent();
    }
}
