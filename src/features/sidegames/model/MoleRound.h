#pragma once

#include <functional>
#include <memory>
#include <vector>

// A whack-a-mole round without its window: the clock, the waves of figures, the combo, the score and the boss.
// The screen shows what it is told and reports hits and escapes back.
class MoleRound {
public:
    static constexpr int kHoles = 12;
    static constexpr float kSeconds = 60;
    static constexpr float kWarningAt = 55;  // also the last moment at which a boss may be called
    static constexpr int kMaxCombo = 30;
    static constexpr int kBossLastTap = 51;

    /// Non-negative numbers, as the C library's rand() gives them.
    using Random = std::function<int()>;

    /// One figure of a wave. The first of each wave is the police.
    struct AMole {
        int hole = 0;
        bool police = false;
        bool killed = false;
        bool out = false;
    };
    /// A figure that is to come up, `delay` seconds from now.
    struct Rise {
        int hole = 0;
        float delay = 0;
        bool police = false;
    };
    struct Step {
        std::vector<Rise> wave;
        bool warn = false;     // the last seconds have begun
        bool stopped = false;  // the clock has just run out
    };
    struct Hit {
        int points = 0;
        bool cleared = false;    // the wave is beaten
        bool callsBoss = false;  // and a boss is to come
    };

    explicit MoleRound(Random random);

    /// A new game on the clock. Figures still up from the last one stay in their holes.
    void start();
    /// One frame. Nothing moves while the round is stopped or a boss is pending or up.
    Step advance(float seconds);

    Hit moleBeKillCall(int hole, bool police);
    /// The figure has gone back down, hit or not.
    void moleMoveOutCall(int hole);
    /// Points for one tap on the boss; isBossBeaten() tells when the visit must end.
    int hitBoss();
    bool isBossBeaten() const { return m_bossTaps >= kBossLastTap; }
    void bossLeft();

    bool isStopped() const { return m_stopped; }
    bool hasBoss() const { return m_bossFlag; }
    int combo() const { return m_combo; }
    int bossCount() const { return m_bossCount; }
    float elapsed() const { return m_elapsed; }
    float secondsLeft() const { return kSeconds - m_elapsed; }
    float waveInterval() const { return m_waveInterval; }
    float stayTime() const { return m_stayTime; }
    bool isOccupied(int hole) const { return m_occupied[hole] != 0; }
    const std::vector<std::vector<AMole>>& waves() const { return m_waves; }

    // The score lives XOR a mask, in a cell that moves with every change.
    int getm_nowScore() const;
    void setm_nowScore(int score);

private:
    void createAWaveMole(float interval, Step& step);
    std::vector<AMole>* waveHolding(int hole);
    int freeHoles() const;

    Random m_random;
    std::unique_ptr<unsigned> m_score;
    int m_combo = 1;
    int m_bossCount = 0;
    int m_bossTaps = 0;
    float m_elapsed = 0;
    bool m_stopped = true;
    bool m_warned = false;
    bool m_bossFlag = false;
    float m_waveInterval = 3;
    float m_waveTimer = 3;
    float m_stayTime = 1;
    int m_occupied[kHoles] = {};
    std::vector<std::vector<AMole>> m_waves;
};
