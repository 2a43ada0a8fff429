/*
 * Declares a screen that holds the state of one game by value and shows it to outsiders read-only
 * through round(). The base class reaches it through the overrides update() and onExitStarted().
 * Nodes on the screen are mostly kept as plain pointers, which start null and do not own what they
 * point to.
 */
#pragma once

#include <cstdint>
#include <map>

#include "features/sidegames/model/MoleRound.h"
#include "toolkit/Screen.h"

class MoleBoss;
class MoleUI;

/// Sixty seconds of tapping moles on twelve holes, with the daily award, the help and the ranking's button.
class WhacAMoleUI : public Screen {
public:
    static WhacAMoleUI* create() { return engine::make<WhacAMoleUI>(); }
    WhacAMoleUI();
    ~WhacAMoleUI() override;

    // The reference points into this screen, so it must not outlive it.
    const MoleRound& round() const { return m_round; }

protected:
    void update(float seconds) override;
    void onExitStarted() override;

private:
    void buildHelp();
    void buildHoles();
    void fillTierRows();
    void startGame(Widget* button);
    void gameStarted();
    void resetGame();
    void moleBeKillCall(MoleUI* mole);
    void moleMoveOutCall(MoleUI* mole);
    void showBoss();
    void bossBeKillCall();
    void bossLeave();
    void endGame();
    void showScoreAction(int points, int hole, Vec2 place);
    void pulseScore();
    void showScore();

    void showAwardPanel();
    void showAwardButton();
    void awardClaimed();
    void glitter();
    void stopGlitter();

    MoleRound m_round;
    std::int64_t m_openTime = 0;  // the server's time
    bool m_guidePlay = false;
    Widget* m_field = nullptr;
    std::map<int, MoleUI*> m_moles;
    MoleBoss* m_boss = nullptr;
    Skeleton* m_readyGo = nullptr;
    ImageView* m_good = nullptr;
    // Counted references, unlike the plain pointers above: a popup stays alive at least as long as
    // its entry here.
    std::vector<RefPtr<Node>> m_scorePopups;
    Vec2 m_awardButtonPlace;
};
