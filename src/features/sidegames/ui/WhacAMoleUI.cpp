/*
 * Runs the whack-a-mole screen: MoleRound decides the rules and the score, WhacAmoleModule
 * exchanges the messages, and the screen turns their answers into figures, labels and panels. A
 * start button only sends a request; the event that answers it leads through the ready-go
 * animation to resetGame, and from then on update advances the round and sends figures up. Taps
 * and retreats return to the round through handlers. A game ends either from update or with a
 * boss's departure, and both ways lead to endGame, which sends the score.
 */
#include "features/sidegames/ui/WhacAMoleUI.h"

#include "base/Format.h"
#include "base/TarvelTime.h"
#include "base/VNAnalyze.h"
#include "data/player/UserInfo.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/SideGameTables.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/skeleton/Skeleton.h"
#include "features/battle/view/CardActionsFactory.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "features/sidegames/model/WhacAmoleModule.h"
#include "features/sidegames/ui/MoleUI.h"
#include "features/sidegames/ui/WhacAMoleRankUI.h"
#include "scene/SceneController.h"

using namespace engine::actions;

namespace {

constexpr const char* kFolder = "res/Module/WhacAMole/";
constexpr const char* kSkeletons[] = {"TheDozenRatsBOSS_Texiao", "TheDozenRatsPolice_Texiao",
                                      "TheDozenRatsBOSS_ReadyGoTexiao"};

constexpr Vec2 kAway{-10000, 0};
constexpr Vec2 kBossPlace{320, 280};
constexpr Vec2 kBossAway{10000, 280};
constexpr float kReadyGoSeconds = 0.9167f;
constexpr float kEndDelay = 2;
constexpr float kEndPanelSeconds = 3.5f;
constexpr float kBossDelay = 3;
constexpr float kBossStay = 5;
constexpr float kPopupLife = 1.5f;
constexpr int kHelpMovement = 1;
constexpr Color3 kTierScoreColour{164, 150, 111};
constexpr Color3 kTierGoldColour{255, 255, 60};

// Holes are numbered three to a row, starting with the lowest row. On a normal display hole 0 is
// at (110, 147) and hole 5 at (510, 297); a tall display lifts them all by 40.
Vec2 holeAnchor(int hole) {
    const int row = hole / 3;
    const int column = hole % 3;
    return {static_cast<float>(column * 200 + 110), static_cast<float>(row * 150 + 147 + (isTallDisplay() ? 40 : 0))};
}

Skeleton* addSkeleton(Node* parent, const char* name, float scale, Vec2 position, int movement) {
    auto* figure = Skeleton::create(name);
    figure->setScale(scale);
    figure->setPosition(position);
    figure->play(movement);
    parent->addChild(figure);
    return figure;
}

Label* addTierLabel(Widget* parent, const std::string& text, Vec2 position, Color3 colour) {
    auto* label = Label::create(text, 20);
    label->setAnchor({0, 0.5f});
    label->setPosition(position);
    label->setColor(colour);
    parent->addChild(label);
    return label;
}

}  // namespace

WhacAMoleUI::WhacAMoleUI() : m_round([] { return engine::random::next(); }) {
    post(Event::HideTabBar);
    m_openTime = TarvelTime::getInstance()->getTime();
    useResource(std::string(kFolder) + "WhacAMoleUI0.plist");
    // These are loaded before anything is built, because the figures here and in MoleUI are
    // created by bare skeleton name.
    for (const char* skeleton : kSkeletons) {
        useResource(formatText("%s%s.ExportJson", kFolder, skeleton));
        useResource(formatText("%s%s0.plist", kFolder, skeleton));
    }
    // fillTierRows reads this table further down, so it has to be loaded first; the destructor
    // drops it again.
    WhacAmoleConfigManager::getInstance()->loadingConfig();
    // The observers are in place before sendAllMes sends the first requests, so no answer can
    // arrive unheard.
    observe(Event::MoleRankingLoaded, [] { openPopup(WhacAMoleRankUI::create()); });
    observe(Event::MoleAwardClaimed, [this] { awardClaimed(); });
    observe(Event::MoleGameStarted, [this] { gameStarted(); });

    addLayout(std::string(kFolder) + "WhacAMoleUI_1.ExportJson");
    m_field = find("moleField");
    scheduleUpdate();

    m_good = ImageView::create("WhacAMoleUI_good.png");
    m_good->setPosition({320, 290});
    m_good->setVisible(false);
    m_field->addChild(m_good, 10);

    onTap("beginBtn", [this](Widget* button) { startGame(button); });
    onTap("againBtn", [this](Widget* button) { startGame(button); });
    onClick("closeBtn", [] { goToModule(SceneController::getInstance()->getHomeInitModule()); });
    onClick("rankBtn", [] { WhacAmoleModule::getInstance()->getBeatGopherRanking(); });
    onClick("getAwardBtn", [this] { showAwardPanel(); });
    onTap("helpBtn", [this] { setShown("helpPanel", true)->setPosition({0, 0}); });
    onClick("helpPanel", [this] {
        setShown("helpPanel", false)->setPosition({1000, 0});
        post(Event::GuideNextStep);
    });
    onClick("closeAwardBtn", [this] { setShown("awardPanel", false)->setPosition(kAway); });
    onClick("awardBtn", [] { WhacAmoleModule::getInstance()->sendMesGetAward(); });
    setShown(find("gameOverPanel"), false)->setPosition({-1000, 0});
    setShown("againBtn", false);

    // Must be noted before glitter is first called: glitter begins with stopGlitter, which puts
    // the button back at this place.
    m_awardButtonPlace = find("getAwardBtn")->position();
    const auto& module = *WhacAmoleModule::getInstance();
    if (module.getTodayBestScore() < 1 || !module.getIsGetAward()) {
        setVisible("awardLight", false);
    } else {
        glitter();
    }

    buildHelp();
    m_readyGo = addSkeleton(m_field, kSkeletons[2], 1, size().center(), 0);
    m_readyGo->setVisible(false);
    // Above the holes and the boss, whose orders go no higher than 3, and below the praise at 10
    // and the score numbers at 20.
    m_readyGo->setZOrder(4);

    setShown("beginBtn", true);
    showScore();
    buildHoles();
    setText("timeLabel", "60/60");
    fillTierRows();
    WhacAmoleModule::getInstance()->sendAllMes();

    if (guides().isRunning(Guide::WhacAMole)) {
        setShown("helpPanel", true)->setPosition({0, 0});
        // Remembered for endGame, which then offers no second game and points to the award button
        // instead.
        m_guidePlay = true;
    }
}

WhacAMoleUI::~WhacAMoleUI() {
    post(Event::ShowTabBar);
    WhacAmoleConfigManager::getInstance()->removeAllConfig();
    // Whole seconds between the construction of the screen and its end, with the fraction cut off.
    const auto seconds = static_cast<int>(TarvelTime::getInstance()->getTime() - m_openTime);
    VNAnalyze::event("play_whale_time", {{"level", std::to_string(UserInfo::getInstance()->getLevel())}}, seconds);
}

// The guide's last step waits for a game; a player who leaves without one must not keep it running unseen, or no
// other guide could start.
void WhacAMoleUI::onExitStarted() {
    if (guides().isRunning(Guide::WhacAMole)) post(Event::GuideInterrupt);
}

// The same skeleton serves twice, small for the mole and at full size for the boss, as it does in
// MoleUI. Movement 1 is the staying pose of both skeletons.
void WhacAMoleUI::buildHelp() {
    Widget* help = find("helpPanel");
    const float y = isTallDisplay() ? 868 : 788;
    addSkeleton(help, kSkeletons[1], 0.8f, {144, y}, kHelpMovement);
    addSkeleton(help, kSkeletons[0], 0.333f, {450, y}, kHelpMovement);
    addSkeleton(help, kSkeletons[0], 1, {320, 230}, kHelpMovement);
}

void WhacAMoleUI::buildHoles() {
    for (int hole = 0; hole < MoleRound::kHoles; ++hole) {
        auto* mole = MoleUI::create();
        mole->setDelayTime(1);
        mole->setIndex(hole);
        mole->setName(formatText("hole%d", hole));
        mole->setPosition(holeAnchor(hole));
        mole->setIsShow(false);
        mole->addMoveOut([this](MoleUI* gone) { moleMoveOutCall(gone); });
        mole->addBeKillEvent([this](MoleUI* hit) { moleBeKillCall(hit); });
        // Lower rows are drawn in front: holes 0 to 2 get order 3, holes 3 to 5 get 2, so a figure
        // in a lower row covers the one behind it.
        m_field->addChild(mole, 3 - hole / 3);
        m_moles[hole] = mole;
    }
    m_boss = MoleBoss::create();
    m_boss->setName("moleBoss");
    m_boss->setPosition(kBossAway);
    m_boss->setVisible(false);
    m_boss->addBeKillEvent([this](MoleUI*) { bossBeKillCall(); });
    m_field->addChild(m_boss, 3);
}

void WhacAMoleUI::fillTierRows() {
    const int level = UserInfo::getInstance()->getLevel();
    for (int tier = 1; tier <= WhacAmoleModule::kTiers; ++tier) {
        const auto* config = WhacAmoleConfigManager::getInstance()->getConfig(tier);
        // A tier without an entry keeps its line but gets no labels.
        if (!config) continue;
        Widget* line = find(formatText("lineImage%d", tier));
        addTierLabel(line, localized("WhacAmoleGetScore", config->lowestScore, config->theHighestScore), {-120, 15},
                     kTierScoreColour);
        addTierLabel(line, localized("WhacAmoleGetGold", moleTierGold(tier, level)), {-100, -15}, kTierGoldColour);
    }
}

// Serves both the begin and the again button, so it clears away the end panel whichever was
// tapped. The button is hidden before the request goes out, and the round itself waits for
// Event::MoleGameStarted.
void WhacAMoleUI::startGame(Widget* button) {
    setShown(button, false);
    playSound("sound_button");
    WhacAmoleModule::getInstance()->sendMesBeginGame();
    setShown("gameOverPanel", false)->setPosition(kAway);
    setShown("againBtn", false);
}

void WhacAMoleUI::gameStarted() {
    playSound("WhacAMole_readGo");
    m_readyGo->setVisible(true);
    m_readyGo->play(0);
    scheduleOnce("readyGo", kReadyGoSeconds, [this] { resetGame(); });
}

void WhacAMoleUI::resetGame() {
    // The round starts before showScore, which reads the score from it.
    m_round.start();
    setPercent("timeBar", 100);
    setText("timeLabel", "60/60");
    showScore();
    m_readyGo->setVisible(false);
}

void WhacAMoleUI::update(float seconds) {
    // The clock stands still while a boss is there, since the round is advanced only below this
    // line.
    if (m_round.isStopped() || m_round.hasBoss()) return;

    const MoleRound::Step step = m_round.advance(seconds);
    for (const MoleRound::Rise& rise : step.wave) {
        MoleUI* mole = m_moles[rise.hole];
        // Set before beginPlay, which fixes the stay time into its sequence when called.
        mole->setDelayTime(m_round.stayTime());
        mole->beginPlay(rise.delay, rise.police);
    }
    if (step.warn) playSound("WhacAMole_willOver");
    showScore();
    if (step.stopped) scheduleOnce("end", kEndDelay, [this] { endGame(); });

    // The last step may overshoot the end, and the bar and label must not go below zero. Both cut
    // off fractions: in a round of 60 seconds, 45.9 left gives 76 percent and "45 / 60".
    const float left = std::max(m_round.secondsLeft(), 0.f);
    setPercent("timeBar", static_cast<int>(left / MoleRound::kSeconds * 100));
    setText("timeLabel", formatText("%d / 60", static_cast<int>(left)));
}

void WhacAMoleUI::showScore() {
    setText("scoreLabel", m_round.getm_nowScore());
}

void WhacAMoleUI::pulseScore() {
    find("scoreLabel")->runAction(sequence({scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1)}));
}

// The round judges the hit, and its answer says what follows. Boss and praise are handled before
// the police are sorted out, so they depend on that answer alone; only a mole brings a score
// number and a pulse.
void WhacAMoleUI::moleBeKillCall(MoleUI* mole) {
    const int hole = mole->getPlace();
    const MoleRound::Hit hit = m_round.moleBeKillCall(hole, mole->isPolice());
    if (hit.callsBoss) scheduleOnce("boss", kBossDelay, [this] { showBoss(); });
    if (hit.cleared) {
        m_good->setVisible(true);
        // The picture may still be in its last animation when the next praise comes, so that is
        // stopped and full opacity restored before a new one runs.
        m_good->stopAllActions();
        m_good->setOpacity(255);
        m_good->runAction(CardActionsFactory::showBlood2());
        scheduleOnce("good", kPopupLife, [this] { m_good->setVisible(false); });
    }
    if (mole->isPolice()) return;

    showScore();
    pulseScore();
    showScoreAction(hit.points, hole, holeAnchor(hole));
}

void WhacAMoleUI::moleMoveOutCall(MoleUI* mole) {
    m_round.moleMoveOutCall(mole->getPlace());
}

void WhacAMoleUI::showScoreAction(int points, int hole, Vec2 place) {
    // A negative hole stands for the boss, whose number never shows the combo. With a combo of 3,
    // 20 points from a hole read "20:3", but "20" from the boss.
    const bool plain = m_round.combo() == 1 || hole < 0;
    const std::string text = plain ? std::to_string(points) : formatText("%d:%d", points, m_round.combo());
    auto* number = DigitLabel::create(std::string(kFolder) + "WhacAMoleUI_killNum.png", {18, 24}, text);
    number->setPosition(place);
    number->runAction(CardActionsFactory::showBlood2());
    m_field->addChild(number, 20);
    m_scorePopups.emplace_back(number);
    // On the number itself, so that the end of a boss's visit, which stops the screen's actions, leaves it be.
    number->runAction(sequence({delay(kPopupLife), call([this] {
                                    if (m_scorePopups.empty()) return;
                                    // All numbers live equally long, so the front of the list is
                                    // the one whose time is up: those made at 0 and 0.4 seconds go
                                    // at 1.5 and 1.9. The local reference keeps the node alive
                                    // between its erasure from the list and its removal from the
                                    // field.
                                    const RefPtr<Node> oldest = m_scorePopups.front();
                                    m_scorePopups.erase(m_scorePopups.begin());
                                    oldest->removeFromParent();
                                })}));
}

void WhacAMoleUI::showBoss() {
    m_boss->setPosition(kBossPlace);
    m_boss->setVisible(true);
    // The visit's time limit runs as an action of the screen itself, which lets bossBeKillCall
    // cancel it.
    runAction(sequence({delay(kBossStay), call([this] { bossLeave(); })}));
}

void WhacAMoleUI::bossBeKillCall() {
    m_boss->playHit();
    playSound("WhacAMole_hitMole");
    // hitBoss comes first, as the score shown next and the test for a beaten boss both read the
    // round after this tap.
    showScoreAction(m_round.hitBoss(), -1, kBossPlace);
    showScore();
    pulseScore();
    if (!m_round.isBossBeaten()) return;

    // Cancels the departure timed in showBoss; otherwise bossLeave would run again later and
    // report the same visit to the round twice.
    stopAllActions();
    bossLeave();
}

void WhacAMoleUI::bossLeave() {
    m_boss->setVisible(false);
    m_boss->setPosition(kBossAway);
    // The round is told before endGame can run, because endGame opens no panel while hasBoss is
    // true. If time has run out by then, the game ends here.
    m_round.bossLeft();
    if (m_round.isStopped()) endGame();
}

void WhacAMoleUI::endGame() {
    WhacAmoleModule::getInstance()->sendMesGetScore(m_round.getm_nowScore(), m_round.bossCount());
    scheduleOnce("endPanel", kEndPanelSeconds, [this] { setShown("gameOverPanel", false); });
    if (m_round.hasBoss()) return;

    setShown("gameOverPanel", true)->setPosition({0, 0});
    setText("gameOverScore", m_round.getm_nowScore());
    if (m_guidePlay) {
        setShown("againBtn", false);
        glitter();
    } else {
        setShown("againBtn", true);
    }
}

// The figures are read from the module as the panel opens. While it stays open, only awardClaimed
// changes them.
void WhacAMoleUI::showAwardPanel() {
    setShown("awardPanel", true)->setPosition({0, 0});
    const auto& module = *WhacAmoleModule::getInstance();
    setText("historyBestNum", module.getHistoryBestScore());
    setText("toayBestScoreLabel", module.getTodayBestScore());
    setText("todayCanGetNumLabel", module.getTodayCanGetAwardNum());
    setText("goldNumLabel", module.getTodayCanGetGoldNum());
    setPercent("scoreBar", module.getPercent());
    showAwardButton();
}

void WhacAMoleUI::showAwardButton() {
    setUsable("awardBtn", WhacAmoleModule::getInstance()->getIsGetAward());
}

void WhacAMoleUI::awardClaimed() {
    setText("todayCanGetNumLabel", "0");
    // Reads the flag anew, so the button follows what the module holds when the event arrives.
    showAwardButton();
    stopGlitter();
}

void WhacAMoleUI::stopGlitter() {
    Widget* button = find("getAwardBtn");
    button->stopAllActions();
    // Stopping in the middle of a jump would leave the button up to 20 above its place.
    button->setPosition(m_awardButtonPlace);
    setVisible("awardLight", false)->stopAllActions();
}

// Started afresh each time, so that two jumps never add up and the button comes back to its place.
void WhacAMoleUI::glitter() {
    stopGlitter();
    // The moves of a round add up to zero, 20 up and down and then 10 up and down, so the button
    // does not drift however long it repeats. One round takes 1.664 seconds with its pause; the
    // light fades on its own cycle of 0.666.
    find("getAwardBtn")
        ->runAction(repeatForever(sequence({moveBy(0.166f, {0, 20}), moveBy(0.166f, {0, -20}), moveBy(0.166f, {0, 10}),
                                            moveBy(0.166f, {0, -10}), delay(1)})));
    setVisible("awardLight", true)->runAction(repeatForever(sequence({fadeOut(0.333f), fadeIn(0.333f)})));
}
