/*
 * Shows the running bounty and animates its progress. Loading, starting, claiming or giving up a
 * bounty redraws the panel directly through refreshRwardPanel. A status update instead goes
 * through rewardStatusUpdateCall, which compares the new record with the one on show, plays
 * effects for the conditions just met, and redraws after they have run. Each redraw also ends in
 * startBeginnerGuide, so that method has to bear being called again and again. The widgets exist
 * once startWork has run, and create is what calls it.
 */
#include "features/pvp/ui/TavernRewardPanel.h"

#include "base/Format.h"
#include "base/TextColour.h"
#include "data/player/TipsModule.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/RewardsConfigManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/Skeleton.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "features/home/model/GuideOverlay.h"
#include "features/pvp/model/RewardsModule.h"
#include "features/pvp/ui/TavernFloorList.h"

using namespace engine::actions;

namespace {

constexpr int kMinutesCondition = 3;
constexpr int kChatCondition = 1;
constexpr int kGuideBountyStep = 4;
constexpr Color3 kFinishNumberColour{225, 143, 0};

Color3 colour(TextColour::COLOR_NAME name) {
    return TextColour::getColour(name);
}

// Tint for the words a chat condition asks the player to say. A channel not listed gives white,
// the colour of the rest of the hint.
Color3 channelColour(int channel) {
    switch (channel) {
        case 1: return colour(TextColour::BLUE);
        case 3: return colour(TextColour::PURPLE);
        case 2: return colour(TextColour::GREEN);
        default: return colour(TextColour::WHITE);
    }
}

// Pads the number to four digits, so 7 becomes No.0007; a task without a table entry becomes
// No.0000.
std::string numberOf(const Reward& task) {
    const auto* config = RewardsConfigManager::getInstance()->getRewardConfiByID(task.task_id);
    return formatText("No.%04d", config ? config->number : 0);
}

// A condition counted in minutes gets an m after its figures, such as 5/30m, and the others stay
// plain, such as 5/30. A missing table entry is treated as plain.
std::string progressOf(const SubTask& condition, const SubTaskConfig* config) {
    if (config && config->type == kMinutesCondition) {
        return formatText("%d/%d%s", condition.cur_step, condition.total_steps, "m");
    }
    return formatText("%d/%d", condition.cur_step, condition.total_steps);
}

}  // namespace

TavernRewardPanel* TavernRewardPanel::create() {
    auto* panel = engine::make<TavernRewardPanel>();
    panel->startWork();
    return panel;
}

TavernRewardPanel::TavernRewardPanel() {
    for (const Event event :
         {Event::BountiesLoaded, Event::BountyStarted, Event::BountyClaimed, Event::BountyGivenUp}) {
        observe(event, [this] { refreshRwardPanel(); });
    }
    // This event brings a newer record to compare with the shown one, so it must not redraw at
    // once: that would skip the effects.
    observe(Event::BountyUpdated, [this] { rewardStatusUpdateCall(); });
    observe(Event::TavernIntroClosed, [this] { startBeginnerGuide(); });
}

void TavernRewardPanel::startWork() {
    addLayout("res/Module/TavernRewardPanel/TavernRewardPanel.ExportJson");
    m_rewardPanel = find("rewardPanel");
    m_rewardName = find("rewardPanel/rewardNameLabel");

    m_timer = VNTimerLabel::create(0, VNTimerLabelStyle_full, false, "", "", localized("rewards_timeOver"));
    m_timer->setFontSize(20);
    m_timer->setAnchor({1, 0.5f});
    m_timer->addTimerDoneEvent([this](VNTimerLabel*) { timerDone(); });
    m_timer->setPosition({200, m_rewardName->positionY()});
    m_timer->setName("rewardTime");
    m_rewardPanel->addChild(m_timer);

    m_infoBack = find("infoBack");
    // The layout's label serves as a place marker: it is hidden, and the hint, which can colour
    // part of its text, is put at its position.
    Widget* infoLabel = setVisible("infoBack/infoLabel", false);
    m_hint = VNLabel::create();
    m_hint->setFontSize(16);
    m_hint->setFitWidth(180);
    m_hint->setKeepsWordsWhole(true);
    // Anchored at its top left corner, the hint grows downwards as its text wraps.
    m_hint->setAnchor({0, 1});
    m_hint->setPosition(infoLabel->position());
    m_hint->setName("hint");
    m_infoBack->addChild(m_hint);
    m_infoBack->setVisible(false);

    for (int row = 0; row < kRows; ++row) {
        // The layout counts its rows from 1, the arrays from 0.
        m_titles[row] = m_rewardPanel->find<Label>(formatText("taskInfo_%d", row + 1));
        m_progress[row] = m_rewardPanel->find<Label>(formatText("taskNum_%d", row + 1));
        m_doneImages[row] = m_rewardPanel->find(formatText("doneImage_%d", row + 1));
        m_titles[row]->setText("");
        m_progress[row]->setText("");
        m_doneImages[row]->setVisible(false);
    }
    // Nothing is shown until a redraw finds a started bounty.
    m_rewardPanel->setVisible(false);
}

// Draws from the loaded list when it can. While the bounty guide is unfinished the list is
// requested even if one is already loaded.
void TavernRewardPanel::reloadView() {
    auto* bounties = RewardsModule::getInstance();
    if (!BeginnerGuideModule::getInstance()->isUnfinishedById(Guide::Bounty) && bounties->isLoaded()) {
        refreshRwardPanel();
    } else {
        bounties->getRewardList();
    }
}

void TavernRewardPanel::refreshRwardPanel() {
    // Null means that no bounty is running; the panel and the hint are hidden, but the guide still
    // gets its turn.
    const Reward* task = RewardsModule::getInstance()->getStartedReward();
    if (!task) {
        m_rewardPanel->setVisible(false);
        m_infoBack->setVisible(false);
        startBeginnerGuide();
        return;
    }

    m_rewardPanel->setVisible(true);
    setText(m_rewardName, numberOf(*task));

    const auto left = static_cast<std::uint32_t>(task->getRealRemainTime());
    m_timer->setTime(left);
    // With no time left the timer is not started, so the expired text has to be set here by hand.
    if (left > 0) {
        m_timer->start();
    } else {
        m_timer->stop();
        m_timer->setText(localized("rewards_timeOver"));
    }
    // A finished bounty overrides whatever the remaining time has just set: the clock stops and
    // the finished text replaces it, even with time left.
    if (task->finished) {
        m_timer->stop();
        m_timer->setText(localized("rewards_finish"));
        m_timer->setColor(colour(TextColour::GREEN));
    } else {
        m_timer->setColor(colour(left > 0 ? TextColour::YELLOW : TextColour::RED));
    }

    // Turns true at the first unmet condition, so later ones get their row but no hint. If all are
    // met it stays false and the hint box is hidden after the loop.
    bool hinted = false;
    for (int row = 0; row < kRows; ++row) {
        // A bounty may have fewer conditions than the panel has rows; the spare rows are hidden,
        // as an earlier bounty may have filled them.
        if (row >= std::ssize(task->subTasks)) {
            m_titles[row]->setVisible(false);
            m_progress[row]->setVisible(false);
            m_doneImages[row]->setVisible(false);
            continue;
        }
        showRow(row, *task);
        const SubTask& condition = task->subTasks[row];
        if (condition.finished || hinted) continue;

        hinted = true;
        const auto* config = RewardsConfigManager::getInstance()->getSubTaskConfigBySubID(condition.sub_task_id);
        m_hint->setText(config ? config->description : "", colour(TextColour::WHITE));
        // The box follows the height of the wrapped text plus 10 units, so it is measured after
        // the text is set.
        m_infoBack->setSize({m_infoBack->size().width, m_hint->size().height + 10});
        if (config && config->type == kChatCondition) {
            const auto words = m_hint->getRangeByString(config->speakWords);
            if (words.location > 0)
                m_hint->setColorForText(channelColour(config->chatChanel), words.location, words.length);
        }
    }
    m_infoBack->setVisible(hinted);
    startBeginnerGuide();
}

void TavernRewardPanel::showRow(int row, const Reward& task) {
    const SubTask& condition = task.subTasks[row];
    // The table entry may be missing; the title is then empty, but the progress still shows.
    const auto* config = RewardsConfigManager::getInstance()->getSubTaskConfigBySubID(condition.sub_task_id);
    const Color3 tone = colour(condition.finished ? TextColour::GREEN : TextColour::WHITE);
    setVisible(setText(m_titles[row], config ? config->title : "", tone), true);
    setVisible(setText(m_progress[row], progressOf(condition, config), tone), true);
    m_doneImages[row]->setVisible(condition.finished);
}

void TavernRewardPanel::startBeginnerGuide() {
    auto* guides = BeginnerGuideModule::getInstance();
    if (!guides->isUnfinishedById(Guide::TavernIntro)) {
        guides->startGuide(Guide::Bounty);
        // Every redraw comes here: only a guide that has not yet reached the board is brought to it, or the
        // board's own steps would start over with each change and never end.
        if (guides->isRunning(Guide::Bounty) && guides->stepOf(Guide::Bounty) < kGuideBountyStep) {
            guides->currentGuidingUI->setNowStepAndShow(kGuideBountyStep);
        }
        return;
    }
    // The introduction is marked as over as soon as it opens, so a redraw behind it does not open
    // a second one. When it closes, its event calls this method again, which then takes the branch
    // above.
    openPopup(TavernFirstIntroUI::create());
    guides->setGuideOver(Guide::TavernIntro);
}

void TavernRewardPanel::timerDone() {
    m_timer->setColor(colour(TextColour::RED));
}

// Finds the conditions that became finished since the last record, plays their effects one after
// another, then makes the panel catch up. It does nothing when no newer record is waiting.
void TavernRewardPanel::rewardStatusUpdateCall() {
    auto* bounties = RewardsModule::getInstance();
    const auto& latest = bounties->getTheLatestStartingReward();
    if (!latest) return;

    const Reward* shown = bounties->getStartedReward();
    int completed = 0;
    for (int row = 0; row < std::ssize(latest->subTasks); ++row) {
        const SubTask& updated = latest->subTasks[row];
        // A condition already finished in the shown record had its effect before. Without a shown
        // record, each finished condition counts as new.
        const bool wasDone = shown && row < std::ssize(shown->subTasks) && shown->subTasks[row].finished;
        if (wasDone || !updated.finished || row >= kRows) continue;

        // Effects start 0.3 seconds apart, counted by conditions newly met and not by row: if rows
        // 0 and 3 are new, they start at 0 and 0.3.
        const float wait = completed * kEffectStep;
        auto* effect = Skeleton::create("ASingleTask_Texiao");
        effect->setTag(row);
        // The effect is attached now but stays invisible until its turn comes.
        effect->setOpacity(0);
        effect->setPosition({m_rewardPanel->size().width / 2, m_titles[row]->positionY()});
        m_rewardPanel->addChild(effect);
        Widget* doneImage = m_doneImages[row];
        effect->runAction(
            sequence({delay(wait), call([effect] {
                          effect->setOpacity(255);
                          effect->play(0);
                      }),
                      delay(kEffectSeconds), call([doneImage] { doneImage->setVisible(true); }), removeSelf()}));

        Label* title = m_titles[row];
        Label* progress = m_progress[row];
        const std::string text = formatText("%d/%d", updated.cur_step, updated.total_steps);
        // The row turns green 1.1 seconds into its effect, shortly before the tick appears at
        // 1.25.
        runAction(sequence({delay(wait + kColourDelay), call([title, progress, text] {
                                title->setColor(colour(TextColour::GREEN));
                                progress->setColor(colour(TextColour::GREEN));
                                progress->setText(text);
                            })}));
        ++completed;
    }

    // The comparison needs both records, so the module is told to move on after the loop. From
    // here on neither of the two earlier results may be used, and the started bounty is fetched
    // again.
    bounties->resetTheStartingReward();
    bounties->setTheLatestStartingRewardNULL();
    if (completed == 0) {
        refreshRwardPanel();
        return;
    }

    // The moment the last effect ends. For two new conditions that is 0.3 + 1.25 = 1.55 seconds;
    // redrawing earlier would show ticks before their effects are through.
    const float settled = (completed - 1) * kEffectStep + kEffectSeconds;
    const Reward* task = bounties->getStartedReward();
    if (!task || !task->finished) {
        runAction(sequence({delay(settled), call([this] { refreshRwardPanel(); })}));
        return;
    }
    runAction(sequence({delay(settled), call([this] { startRewardFinishAnim(); })}));
    // The award mark is set before the event, because the tavern screen reads it while handling
    // the event to choose its badge.
    TipsModule::getInstance()->setValidPubAwards(1);
    post(Event::CheckBountyBadge);
    if (BeginnerGuideModule::getInstance()->isUnfinishedById(Guide::BountyFinished)) {
        post(Event::StartBountyFinishedGuide);
    }
}

// Plays the closing scene on a full-size overlay that removes itself, and its children with it, at
// the end. Its parts run side by side and share these durations, so changing one moves them all
// together.
void TavernRewardPanel::startRewardFinishAnim() {
    constexpr float a = 0.3f, b = 0.2f, c = 0.2f, d = 0.083f, e = 0.083f, hold = 2.5f, out = 0.3f;
    // What is left of the hold after the stamp has landed: 2.5 - 0.2 - 0.2 - 0.083 - 0.083 = 1.934
    // seconds. This makes the number and the stamp fade at 2.8 seconds, along with the overlay's
    // way out, and end at 3.1.
    constexpr float rest = hold - b - c - d - e;
    constexpr float rate = 1.3f;

    refreshRwardPanel();
    const Size window = engine::Director::instance().designSize();
    auto* overlay = Layout::create(window);
    overlay->setName("bountyDone");
    addChild(overlay);
    const Vec2 centre{window.width / 2, 750};

    auto* effect = Skeleton::create("ThePubSpecificTask_Texiao");
    effect->setPosition(centre);
    effect->setOpacity(0);
    overlay->addChild(effect);
    // The number is left out if there is no started bounty by the time the scene plays.
    if (const Reward* task = RewardsModule::getInstance()->getStartedReward()) {
        auto* number = Label::create(numberOf(*task), 34);
        number->setColor(kFinishNumberColour);
        number->setAnchor({0.5f, 0.8f});
        number->setPosition(centre);
        number->setOpacity(0);
        overlay->addChild(number);
        // The wait of b + c brings the number to 0.7 seconds, when the stamp lands, so both shrink
        // and spring back together.
        number->runAction(
            sequence({fadeIn(a), delay(b + c), scaleTo(d, 0.8f), scaleTo(e, 1), delay(rest), fadeOut(out)}));
    }
    auto* stamp = ImageView::create("common_rewardFinish.png");
    stamp->setPosition(centre);
    stamp->setOpacity(0);
    // The stamp starts at seven times its size and shrinks to 1 as it fades in, which makes it
    // seem to drop onto the number.
    stamp->setScale(7);
    overlay->addChild(stamp);

    overlay->runAction(
        sequence({easeInOut(moveTo(a, {}), rate), delay(hold), easeInOut(moveTo(out, {0, 100}), rate), removeSelf()}));
    effect->runAction(sequence({fadeIn(a), call([effect] { effect->play(0); }), delay(hold), fadeOut(out)}));
    stamp->runAction(sequence({delay(a + b), easeIn(spawn({fadeIn(c), scaleTo(c, 1)}), rate), scaleTo(d, 0.8f),
                               scaleTo(e, 1), delay(rest), fadeOut(out)}));
}
