/*
 * Checks the rules of a mole round without any scene: waves, combo, score, boss and clock. The
 * round takes its luck from a function given to its constructor, so the tests can script which
 * holes and delays come up. Time moves only through advance(), whose Step reports a new wave, the
 * warning or the stop. The test plays the part of the view, reporting hits with moleBeKillCall and
 * figures that have gone down with moleMoveOutCall, and the round frees no hole until it has been
 * told.
 */
#include <gmock/gmock.h>

#include <deque>

#include "features/sidegames/model/MoleRound.h"

using testing::ElementsAre;
using testing::Field;

namespace {

constexpr float kFrame = 1.f / 30;

// A round whose luck is written out: each draw takes the next number, and counts up once they run out.
class MoleRoundTest : public testing::Test {
protected:
    MoleRoundTest() : round([this] { return draw(); }) { round.start(); }

    // The fallback counts instead of repeating one number, because a hole already taken is drawn
    // again and a constant would offer the same one endlessly.
    int draw() {
        if (numbers.empty()) return counter++;
        const int next = numbers.front();
        numbers.pop_front();
        return next;
    }

    // The next wave, in these holes (3 to 6 of them, the police's first), all at once. It may take some frames.
    MoleRound::Step wave(const std::vector<int>& holes) {
        // Leftover numbers would shift the script, so they are dropped first. The first draw sets
        // the size as draw % 4 + 3: four holes give 1, and 1 % 4 + 3 = 4. Each figure then takes
        // two draws, a delay of 0 and its hole.
        numbers.clear();
        numbers.push_back(static_cast<int>(holes.size()) - 3);
        for (const int hole : holes) numbers.insert(numbers.end(), {0, hole});
        // 200 frames are about 6.7 seconds. If no wave comes by then, the empty step makes the
        // caller's expectations fail instead of looping on.
        for (int frame = 0; frame < 200; ++frame) {
            auto step = round.advance(kFrame);
            if (!step.wave.empty()) return step;
        }
        return {};
    }

    // Hits every mole of a wave and leaves its police alone; what the last hit did.
    MoleRound::Hit clear(const std::vector<int>& holes) {
        MoleRound::Hit last;
        // Starts at 1 because the first figure of a wave is the police, and hitting it would break
        // the combo.
        for (std::size_t i = 1; i < holes.size(); ++i) last = round.moleBeKillCall(holes[i], false);
        return last;
    }

    // Call it after clear(): a mole that goes down without being hit counts as an escape and
    // lowers the combo.
    void goneDown(const std::vector<int>& holes) {
        for (const int hole : holes) round.moleMoveOutCall(hole);
    }

    // The draw function reads these two, so they are declared before the round and exist by the
    // time it is constructed.
    std::deque<int> numbers;
    int counter = 0;
    MoleRound round;
};

TEST_F(MoleRoundTest, TheFirstWaveComesOnTheFirstFrameWithItsPoliceFirst) {
    // 1 asks for four figures; 2500 and 5 are the police's delay in milliseconds and its hole. The
    // second figure draws 100, then 5, which is taken, then 7: only the hole is drawn again, not
    // the delay.
    numbers = {1, 2500, 5, 100, 5, 7, 0, 0, 0, 11};  // four figures; hole 5 is taken when drawn again
    const auto step = round.advance(kFrame);
    EXPECT_THAT(step.wave, ElementsAre(Field(&MoleRound::Rise::hole, 5), Field(&MoleRound::Rise::hole, 7),
                                       Field(&MoleRound::Rise::hole, 0), Field(&MoleRound::Rise::hole, 11)));
    EXPECT_TRUE(step.wave[0].police);
    EXPECT_FALSE(step.wave[1].police);
    EXPECT_FLOAT_EQ(step.wave[0].delay, 2.5f);
    EXPECT_FLOAT_EQ(step.wave[1].delay, 0.1f);
}

TEST_F(MoleRoundTest, AClearedWaveScoresTenTimesTheComboThatItRaises) {
    wave({3, 4, 5, 6});
    // The combo starts at 1, so a hit pays 10. The third hit clears the wave, raises the combo to
    // 2 first and is then paid 20, which makes 40.
    EXPECT_EQ(round.moleBeKillCall(4, false).points, 10);
    EXPECT_EQ(round.moleBeKillCall(5, false).points, 10);
    const auto last = round.moleBeKillCall(6, false);
    EXPECT_TRUE(last.cleared);
    EXPECT_EQ(last.points, 20);
    EXPECT_EQ(round.getm_nowScore(), 40);
    EXPECT_FLOAT_EQ(round.waveInterval(), 2.9f);
    EXPECT_FLOAT_EQ(round.stayTime(), 1.f);
    // Holes 3 to 6 are still occupied, since nothing has been reported down, so the script puts
    // the next wave in 0 to 2.
    numbers = {0, 0, 0, 0, 1, 0, 2};
    EXPECT_FALSE(round.advance(kFrame).wave.empty()) << "the next wave does not wait";
}

TEST_F(MoleRoundTest, ThePoliceAndAnEscapeBreakTheCombo) {
    wave({0, 1, 2});
    clear({0, 1, 2});
    ASSERT_EQ(round.combo(), 2);
    goneDown({0, 1, 2});
    wave({3, 4, 5, 6});
    EXPECT_EQ(round.moleBeKillCall(3, true).points, 0);
    EXPECT_EQ(round.combo(), 1);

    EXPECT_EQ(round.moleBeKillCall(4, false).points, 10);
    // Four figures include three moles, so three kills beat the wave. The police hit and two moles
    // make three, and the last mole is left over.
    const auto early = round.moleBeKillCall(5, false);
    EXPECT_TRUE(early.cleared) << "the hit police counts among the kills";
    EXPECT_EQ(early.points, 20);
    EXPECT_FALSE(round.moleBeKillCall(6, false).cleared) << "a wave is beaten once";

    goneDown({3, 4, 5, 6});
    wave({7, 8, 9});
    round.moleMoveOutCall(7);
    EXPECT_EQ(round.combo(), 2) << "the police may go";
    round.moleMoveOutCall(8);
    EXPECT_EQ(round.combo(), 1) << "a mole may not";
}

TEST_F(MoleRoundTest, AWaveFreesItsHolesOnlyWhenAllAreDown) {
    numbers = {7, 0, 0, 0, 1, 0, 2, 0, 3, 0, 4, 0, 5};  // 7 % 4 + 3 = 6 figures
    EXPECT_EQ(round.advance(kFrame).wave.size(), 6u);

    // The first wave holds 0 to 5 and this one takes 6 to 11, so the twelve holes are full. The
    // first is never hit or sent down, which is why one wave remains at the end.
    wave({6, 7, 8, 9, 10, 11});
    clear({6, 7, 8, 9, 10, 11});
    EXPECT_TRUE(round.advance(kFrame).wave.empty()) << "no hole is free";
    goneDown({6, 7, 8, 9, 10});
    EXPECT_TRUE(round.isOccupied(6));
    goneDown({11});
    EXPECT_FALSE(round.isOccupied(6));
    EXPECT_EQ(round.waves().size(), 1u);
}

TEST(MoleRound, ABossComesAtComboNineOnlyBeforeFiftyFiveSeconds) {
    // The ninth clear takes the combo from 9 to 10. Both runs are alike except for the moment of
    // that clear, just before 55 seconds or once they are reached.
    for (const auto& [clearedAt, comes] : {std::pair{54.8f, true}, {55.f, false}}) {
        int counter = 0;
        MoleRound round([&] { return counter++; });
        round.start();
        // Eight waves, each beaten at once.
        for (int beaten = 0; beaten < 8; ++beaten) {
            MoleRound::Step step;
            while (step.wave.empty()) step = round.advance(kFrame);
            for (std::size_t i = 1; i < step.wave.size(); ++i) round.moleBeKillCall(step.wave[i].hole, false);
            for (const auto& rise : step.wave) round.moleMoveOutCall(rise.hole);
        }
        ASSERT_EQ(round.combo(), 9);
        MoleRound::Step ninth;
        while (ninth.wave.empty()) ninth = round.advance(kFrame);
        while (round.elapsed() < clearedAt) round.advance(kFrame);  // the other holes fill meanwhile

        MoleRound::Hit last;
        // The ninth wave is still up after the long wait, because figures leave only when
        // moleMoveOutCall says so.
        for (std::size_t i = 1; i < ninth.wave.size(); ++i) last = round.moleBeKillCall(ninth.wave[i].hole, false);
        EXPECT_TRUE(last.cleared);
        EXPECT_EQ(last.callsBoss, comes) << "cleared at " << clearedAt;
        EXPECT_EQ(round.combo(), 10);
        if (!comes) continue;

        // Thirty frames would add a whole second if the clock were running.
        const float clock = round.elapsed();
        for (int frame = 0; frame < 30; ++frame) round.advance(kFrame);
        EXPECT_EQ(round.elapsed(), clock) << "the clock stands while the boss is due";
        for (int tap = 1; tap < MoleRound::kBossLastTap; ++tap) ASSERT_EQ(round.hitBoss(), 500);
        EXPECT_FALSE(round.isBossBeaten());
        round.hitBoss();
        EXPECT_TRUE(round.isBossBeaten());
        round.bossLeft();
        EXPECT_FALSE(round.hasBoss());
        EXPECT_EQ(round.bossCount(), 1);
    }
}

TEST_F(MoleRoundTest, TheComboStopsAtThirtyAndTheBossPaysByIt) {
    const std::pair<int, int> rates[] = {{19, 500}, {20, 1000}, {29, 1000}, {30, 2000}};
    for (int beaten = 0; beaten < 40; ++beaten) {
        goneDown({0, 1, 2});
        // The comma makes the wave come up before it is cleared and keeps only the hit. Each wave
        // follows at once on the one beaten, so forty of them pass long before the 55-second limit
        // for bosses.
        const auto hit = (wave({0, 1, 2}), clear({0, 1, 2}));
        EXPECT_LE(hit.points, 300);
        // A boss that is due holds the clock, so it is sent away before the next wave is asked
        // for.
        if (hit.callsBoss) round.bossLeft();
        for (const auto& [at, points] : rates) {
            if (round.combo() == at && beaten < 39) {
                EXPECT_EQ(round.hitBoss(), points) << "at combo " << at;
            }
        }
    }
    EXPECT_EQ(round.combo(), 30);
    EXPECT_FLOAT_EQ(round.waveInterval(), 1.f);
    EXPECT_EQ(round.bossCount(), 3);
}

TEST_F(MoleRoundTest, TheClockWarnsAtFiftyFiveAndStopsAtSixty) {
    int warnings = 0;
    bool stopped = false;
    // Sixty seconds are 1800 frames; five more leave room for the rounding that builds up when
    // 1/30 is added so often.
    for (int frame = 0; frame < 60 * 30 + 5; ++frame) {
        const auto step = round.advance(kFrame);
        warnings += step.warn;
        stopped = stopped || step.stopped;
        // Sending the figures down at once keeps the holes free, so waves can go on coming until
        // the stop.
        for (const auto& rise : step.wave) round.moleMoveOutCall(rise.hole);
    }
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(round.isStopped());
    EXPECT_TRUE(round.advance(kFrame).wave.empty());
}

TEST(MoleRound, TheScoreIsKeptMaskedAndStartsAtNothing) {
    // A constant draw will do here, as advance() is never called and no wave is drawn.
    MoleRound fresh([] { return 0; });
    EXPECT_EQ(fresh.getm_nowScore(), 0);
    fresh.setm_nowScore(12345);
    EXPECT_EQ(fresh.getm_nowScore(), 12345);
    fresh.start();
    EXPECT_EQ(fresh.getm_nowScore(), 0);
}

}  // namespace
