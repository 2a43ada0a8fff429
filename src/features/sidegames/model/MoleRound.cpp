/*
 * Runs the round as a state machine that start() resets and advance() moves on once per frame.
 * Each wave takes holes in m_occupied and an entry in m_waves; hits and escapes reported by the
 * screen look that entry up by hole. Clearing a wave raises the combo, shortens the interval and
 * may call a boss, which halts advance() until bossLeft().
 */
#include "features/sidegames/model/MoleRound.h"

#include <algorithm>

namespace {

constexpr unsigned kScoreMask = 0x5a3c96e1;
constexpr float kFirstInterval = 3;
constexpr float kShortestInterval = 1;
constexpr float kIntervalStep = 0.1f;
constexpr float kStayTime = 1;
constexpr float kStayStep = 0.05f;
constexpr int kFewestFigures = 3;
constexpr int kMoreFigures = 4;  // a wave has 3 to 6
constexpr int kPointsPerHit = 10;

constexpr bool callsBoss(int combo) {
    return combo == 9 || combo == 19 || combo == 29;
}

}  // namespace

MoleRound::MoleRound(Random random) : m_random(std::move(random)) {}

int MoleRound::getm_nowScore() const {
    // The cell is null until the first setm_nowScore(), and that reads as 0.
    return m_score ? static_cast<int>(*m_score ^ kScoreMask) : 0;
}

void MoleRound::setm_nowScore(int score) {
    m_score = std::make_unique<unsigned>(static_cast<unsigned>(score) ^ kScoreMask);
}

void MoleRound::start() {
    m_bossCount = 0;
    m_bossTaps = 0;
    m_elapsed = 0;
    setm_nowScore(0);
    m_warned = m_stopped = m_bossFlag = false;
    m_waveTimer = m_waveInterval = kFirstInterval;
    m_stayTime = kStayTime;
    m_combo = 1;
}

MoleRound::Step MoleRound::advance(float seconds) {
    Step step;
    if (m_stopped || m_bossFlag) return step;

    if (m_waveTimer >= m_waveInterval) {
        m_waveTimer = 0;
        createAWaveMole(m_waveInterval, step);
    } else {
        m_waveTimer += seconds;
    }
    if (!m_warned && m_elapsed >= kWarningAt) step.warn = m_warned = true;

    m_elapsed += seconds;
    if (m_elapsed >= kSeconds) step.stopped = m_stopped = true;
    return step;
}

int MoleRound::freeHoles() const {
    return static_cast<int>(std::ranges::count(m_occupied, 0));
}

void MoleRound::createAWaveMole(float interval, Step& step) {
    const int free = freeHoles();
    // advance() has already reset the timer, so a wave skipped here is not tried again until
    // another interval has passed.
    if (free < kFewestFigures) return;

    int figures = 0;
    do {
        figures = m_random() % kMoreFigures + kFewestFigures;
    } while (figures > free);

    // An interval of 3 s gives delays of 0 to 2999 ms, so the figures start within the interval.
    const int spread = static_cast<int>(interval * 1000);  // milliseconds
    auto& wave = m_waves.emplace_back();
    for (int j = 0; j < figures; ++j) {
        const int delay = m_random() % spread;
        int hole = 0;
        do {
            hole = m_random() % kHoles;
        } while (m_occupied[hole] != 0);

        m_occupied[hole] = 1;
        wave.push_back({.hole = hole, .police = j == 0});
        step.wave.push_back({.hole = hole, .delay = static_cast<float>(delay) / 1000, .police = j == 0});
    }
}

std::vector<MoleRound::AMole>* MoleRound::waveHolding(int hole) {
    for (auto& wave : m_waves) {
        if (std::ranges::find(wave, hole, &AMole::hole) != wave.end()) return &wave;
    }
    return nullptr;
}

MoleRound::Hit MoleRound::moleBeKillCall(int hole, bool police) {
    Hit hit;
    if (auto* wave = waveHolding(hole)) {
        std::ranges::find(*wave, hole, &AMole::hole)->killed = true;
        // The police's own hit counts among the kills, as long as the last one is a mole's.
        const auto killed = std::ranges::count(*wave, true, &AMole::killed);
        // In a wave of four, the third kill clears it if a mole makes it; a fourth kill no longer
        // matches, so the wave is not cleared twice.
        hit.cleared = !police && killed == std::ssize(*wave) - 1;
    }
    if (hit.cleared) {
        // Tested before the combo rises: clearing at combo 9 calls the boss and leaves the combo
        // at 10.
        if (callsBoss(m_combo) && m_elapsed < kWarningAt) {
            hit.callsBoss = m_bossFlag = true;
            ++m_bossCount;
        }
        m_combo = std::min(m_combo + 1, kMaxCombo);
        m_waveInterval = std::max(m_waveInterval - kIntervalStep, kShortestInterval);
        m_stayTime = std::max(m_stayTime - kStayStep, kStayTime);
        m_waveTimer = m_waveInterval;  // the next wave comes on the next frame
    }
    if (police) {
        m_combo = 1;
    } else {
        // Uses the combo after any raise above, so the hit that clears a wave at combo 4 pays 50.
        hit.points = m_combo * kPointsPerHit;
        setm_nowScore(getm_nowScore() + hit.points);
    }
    return hit;
}

void MoleRound::moleMoveOutCall(int hole) {
    auto* wave = waveHolding(hole);
    if (!wave) return;

    auto& figure = *std::ranges::find(*wave, hole, &AMole::hole);
    figure.out = true;
    if (!figure.killed && !figure.police) m_combo = 1;
    if (!std::ranges::all_of(*wave, &AMole::out)) return;

    // Holes are freed only when the whole wave is down, which keeps a hole from belonging to two
    // waves and lets waveHolding() stop at the first match.
    for (const AMole& gone : *wave) m_occupied[gone.hole] = 0;
    m_waves.erase(m_waves.begin() + (wave - m_waves.data()));
}

int MoleRound::hitBoss() {
    // A boss called at combo 9, 19 or 29 finds it at 10, 20 or 30, so a tap pays 500, 1000 or
    // 2000, unless an escaped mole has reset the combo meanwhile.
    const int points = m_combo >= kMaxCombo ? 2000 : m_combo < 20 ? 500 : 1000;
    setm_nowScore(getm_nowScore() + points);
    ++m_bossTaps;
    return points;
}

void MoleRound::bossLeft() {
    m_bossFlag = false;
    m_bossTaps = 0;
}
