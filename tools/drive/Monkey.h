#pragma once

#include <deque>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "base/Json.h"
#include "engine/render/Geometry.h"
#include "tools/drive/Damage.h"
#include "tools/drive/Totals.h"

namespace engine::ui {
class Widget;
}

namespace drive {

class Session;

/// Plays at random, and now and then makes sure that there is still a way back to the home page.
/// Whatever goes wrong throws Failure. The same seed plays the same way.
class Monkey {
public:
    /// What a run has done; it is carried over when the game closes itself and is started again.
    struct Progress {
        int steps = 0;
        int faults = 0;
        std::set<int> modules;
        int kills = 0;     // times that the server and the game were killed
        int checked = 0;   // of those, the times that nothing was awaiting an answer, so what was told could be checked
        json::Value told;  // what the game had been told before the kill that ended the last run, if checkable
        // Spoilt answers can leave what the game knows so wrong that no tap leads home, where a player would start
        // the game again: so does a hostile run, and the game started again must then find the way home.
        int restarts = 0;
        bool lostTheWayHome = false;
        json::Value damage;      // what Damage hands from one run to the next
        int lost = 0;            // answers that the server dropped or held back while the connection closed
        int skips = 0;           // times that the clocks jumped and the game was started again
        totals::Tally compared;  // comparisons of the totals with the server's
    };

    /// `hostile`: the server spoils a share of its answers, and warnings are expected.
    Monkey(Session& session, unsigned seed, bool hostile, Progress progress);

    /// Plays until that many steps are done in all, and, when hostile, until the server has spoilt that many answers:
    /// now and then every command that it knows is sent at once, and each of their answers spoilt.
    /// With `kills`, that many times spread over the steps, the server and then the game are killed at a random
    /// moment, and play() returns so that both can be started again on what they stored. The next run checks that
    /// the settings still parse and that the server still holds what the game had been told.
    /// With `damages`, that many times spread over the steps, the server and then the game are ended and one of
    /// their stored files is damaged before both are started again (Damage.h).
    /// When hostile and no way home is found, play() returns so that the game can be started again.
    /// False when the game closed itself, was killed, or is to be started again, before the end.
    bool play(int steps, int spoiltAnswers = 0, int kills = 0, int damages = 0);

    /// That many times, spread over the steps, the server drops the next answer after handling it, or holds it back
    /// and closes the connection, while play goes on. Once the game has sent it again and play has settled, the
    /// totals must agree with the server's, and what the server gave or took for it must not have been done twice.
    /// With `forgetful`, the server keeps no answers and does a repeat again, as one that cannot tell it: the run
    /// must then fail once a purchase or an award is lost.
    /// With `stopAfterwards`, the server stops after each lost answer and stays stopped until the game is started
    /// again, so that the comparison owed for it can never be made: the run must then fail.
    void loseAnswers(int count, bool forgetful = false, bool stopAfterwards = false) {
        m_answersToLose = count;
        m_forgetful = forgetful;
        m_stopAfterLost = stopAfterwards;
    }
    /// That many times, spread over the steps, the clocks jump by seconds to days, forward or back, and play()
    /// returns so that the game can be started again on the moved clock; the totals, meters among them, must agree
    /// with the server's after the jump and after the start.
    void skipTimes(int count) { m_timesToSkip = count; }

    const Progress& progress() const { return m_progress; }
    /// The last few things that it did, a line each.
    std::string trail() const;

private:
    void step();
    void tapSomething(bool towardsHome);
    void dragSomething();
    void typeSomething();
    // False when there is none and the game is to be started again.
    bool findWayHome();
    void setServerHostile(bool hostile);
    void spoilEveryCommand();
    void awaitBarrage();
    void pushUnasked();
    // Damaged files (Damage.h)
    void damageAFile();
    bool isDueToDamage(int steps, int damages) const;
    bool loginAfterDamage(int damages);
    void killAtRandom();
    void checkWhatWasKept();
    // Lost answers and jumps of the clock (MonkeyLost.cpp)
    bool isDue(int done, int wanted) const;
    void loseAnAnswer();
    void skipAtRandom();
    std::string headerDifferences() const;
    // A comparison that cannot be made at once is owed, and made at the first quiet moment within a number of steps;
    // the run fails when it is still owed after them. Nor does it outlive the game that held the figures: it is made
    // before the game is ended or started again, or the run fails.
    void compareTotals(const std::string& when);
    void payWhatIsOwed();
    void payBefore(const std::string& what);

    engine::ui::Widget* chooseWidget(bool towardsHome);
    engine::Vec2 anyPoint();
    int below(int count);
    void wait(float seconds);
    void note(std::string action);

    Session& m_session;
    std::mt19937 m_random;
    bool m_hostile;
    std::mt19937 m_pushRandom;  // its own, so that the pushes leave the other choices of a seed as they were
    Progress m_progress;
    int m_earlierFaults;
    int m_answersToLose = 0;
    bool m_forgetful = false;
    bool m_stopAfterLost = false;
    // Once the server has spoilt answers, the game believes what it never said until the next start.
    bool m_spoilt = false;
    // What is owed: when it was due, at which step, and why it could not be made.
    std::string m_owed;
    int m_owedSince = 0;
    std::string m_owedWhy;
    int m_timesToSkip = 0;
    int m_stepsToPlay = 0;
    std::vector<int> m_commands;
    std::map<std::string, int> m_timesTapped;
    std::deque<std::string> m_trail;
    Damage m_damage;
};

/// Game time that a barrage's requests are given.
struct BarrageBounds {
    /// In all, the frames in which the game works at them: connects, writes or waits for their answers.
    float working;
    /// The frames in a row in which it stands still with them queued, as it does between the tries of a key exchange.
    float longestStillness;
};

/// What the waits for one barrage have counted, in seconds of game time.
struct BarrageTime {
    float working = 0;
    float stillInAll = 0;
    float longestStill = 0;
};

/// Plays `frame` until `done`, counting each frame in `time` as one in which the game works or, when `still`, one in
/// which it stands still: standing still takes nothing from the time for working. Throws Failure when the working
/// frames outlast their bound, or when one stillness does: the game then holds the `queued` requests and never sends.
void awaitRequests(const std::function<bool()>& done, const std::function<bool()>& still,
                   const std::function<std::size_t()>& queued, const std::function<void()>& frame, BarrageBounds bounds,
                   BarrageTime& time);

}  // namespace drive
