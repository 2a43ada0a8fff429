// The monkey's lost answers and jumps of the clock, and the comparison of the totals once play has settled.

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "net/Net.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/Session.h"
#include "tools/drive/Totals.h"

namespace drive {
namespace {

using namespace std::chrono_literals;
using Figures = std::map<std::string, std::int64_t>;

// Far longer than the moment before the connection closes.
constexpr int kHeldBackMilliseconds = 10'000;
// Real time for the server to handle a request whose answer it holds back.
constexpr auto kHandling = 200ms;
constexpr auto kLongestClose = 10s;
constexpr int kTapsForARequest = 40;
constexpr int kFramesAfterATap = 10;
// Steps within which a comparison that could not be made when it was due must be made: past the next look for the
// way home, which logs in again if it must.
constexpr int kStepsToPayWhatIsOwed = 200;

// The totals as numbers by name, with the times of the meters' last credits.
Figures valuesOf(const json::Value& totals) {
    Figures values;
    for (const std::string& key : json::keys(totals)) {
        if (key == "nick_name" || key == "clock" || key.ends_with("_limit")) continue;
        const json::Value& value = totals[key];
        if (!value.isObject()) {
            values[key] = json::asInt64(value);
            continue;
        }
        for (const std::string& id : json::keys(value)) values[key + " " + id] = json::asInt64(value[id]);
    }
    return values;
}

Figures changeFrom(const Figures& before, const Figures& after) {
    Figures change;
    for (const auto& [key, value] : after) {
        const auto earlier = before.find(key);
        const std::int64_t difference = value - (earlier == before.end() ? 0 : earlier->second);
        if (difference != 0) change[key] = difference;
    }
    for (const auto& [key, value] : before) {
        if (!after.contains(key) && value != 0) change[key] = -value;
    }
    return change;
}

// What the requests gave or took: a meter that the clock credited meanwhile is left out.
void leaveOutTheClock(Figures& first, Figures& second) {
    for (const char* meter : {"stamina", "energy"}) {
        const std::string credited = std::string(meter) + "_credited";
        if (first.contains(credited) || second.contains(credited)) {
            first.erase(meter);
            second.erase(meter);
        }
        first.erase(credited);
        second.erase(credited);
    }
}

// "gold 5005000, 5004500, 5004000": each total that changed, as it stood before, after one change and after two.
std::string describeTwice(const Figures& change, const Figures& before) {
    std::string text;
    for (const auto& [key, difference] : change) {
        const auto earlier = before.find(key);
        const std::int64_t first = earlier == before.end() ? 0 : earlier->second;
        text += fmt::format("{}{} {}, {}, {}", text.empty() ? "" : "; ", key, first, first + difference,
                            first + 2 * difference);
    }
    return text;
}

// How often the server has done the command, as its `done` control counts: a repeat answered as before is not.
int timesDone(Session& session, Command command) {
    return json::getInt(session.control("done"), std::to_string(static_cast<int>(command)));
}

// " gold 5005000 to 5004000; ...": each total that changed, as it stood before and after.
std::string describeChange(const Figures& before, const Figures& change) {
    std::string text;
    for (const auto& [key, difference] : change) {
        const auto earlier = before.find(key);
        const std::int64_t first = earlier == before.end() ? 0 : earlier->second;
        text += fmt::format("{} {} {} to {}", text.empty() ? "" : ";", key, first, first + difference);
    }
    return text.empty() ? " nothing that the totals show changed" : text;
}

std::string figureOf(const json::Value& totals, const char* key) {
    return std::to_string(json::getInt64(totals, key));
}

}  // namespace

bool Monkey::isDue(int done, int wanted) const {
    return done < wanted && m_progress.steps % std::max(1, m_stepsToPlay / (wanted + 1)) == 0 &&
           !engine::Director::instance().hasEnded();
}

void Monkey::compareTotals(const std::string& when) {
    if (engine::Director::instance().hasEnded()) return;
    m_session.settle();
    const std::string why = totals::expectSame(m_session, when);
    // A game with no role has nothing to compare, and counts for neither.
    if (why == totals::kNoRole) return;
    if (!why.empty()) {
        // Counted once, when it was due, and made later; but not against a server that has spoilt answers, which
        // leave the game believing what the server never said.
        if (m_spoilt) {
            ++m_progress.compared.missed[why];
            return;
        }
        if (m_owed.empty()) {
            ++m_progress.compared.missed[why];
            m_owed = when;
            m_owedSince = m_progress.steps;
        }
        m_owedWhy = why;
        return;
    }
    m_progress.compared.count("");
    m_owed.clear();
    // In a run that moves the clocks, the header too, after the jump and after the start on the moved clock.
    if (m_timesToSkip == 0) return;
    if (const std::string lines = headerDifferences(); !lines.empty()) throw Failure(when + ":" + lines);
}

void Monkey::payWhatIsOwed() {
    const std::string owed = m_owed;
    if (totals::whyNotNow(m_session).empty()) compareTotals(owed);
    if (!m_owed.empty() && m_progress.steps - m_owedSince > kStepsToPayWhatIsOwed) {
        throw Failure(fmt::format("{}, the totals were never compared with the server's in {} steps: {}", owed,
                                  kStepsToPayWhatIsOwed, m_owedWhy));
    }
}

// A start reads everything from the server again, so a comparison made after it says nothing of what the game held
// before: what is owed is made first, the player letting the game try again as often as it asks. A game that has
// ended plays no more frames, and what it held is compared as it stands.
void Monkey::payBefore(const std::string& what) {
    constexpr int kTriesToPay = 120;
    if (m_owed.empty()) return;
    const std::string owed = m_owed;
    const Net& net = *Net::getInstance();
    if (engine::Director::instance().hasEnded()) {
        const std::string why = !m_session.server().isRunning() ? "the server is stopped"
                                : !net.isIdle()                 ? "a request is open"
                                : net.isShowingAlert()          ? "the net's alert is up"
                                                                : "";
        if (why.empty()) {
            const json::Value game = totals::ofGame();
            const std::string lines =
                totals::differences(game, totals::ofServer(m_session, game["user_id"]), m_session.serverClock());
            if (!lines.empty()) throw Failure(owed + ", the totals that the game held as it ended differ:" + lines);
            m_progress.compared.count("");
            m_owed.clear();
            return;
        }
        m_owedWhy = why;
    }
    for (int tries = 0; tries < kTriesToPay && !m_owed.empty() && !engine::Director::instance().hasEnded(); ++tries) {
        const std::string why = totals::whyNotNow(m_session);
        if (why.empty()) {
            compareTotals(owed);
            continue;
        }
        m_owedWhy = why;
        if (net.isShowingAlert() && m_session.canTap(":VNAlertView/okButton")) {
            note("let the game try again, to compare the totals");
            m_session.tap(":VNAlertView/okButton");
        }
        wait(0.5f);
    }
    if (m_owed.empty()) return;
    throw Failure(
        fmt::format("{}, the totals were never compared with the server's before {}: {}", owed, what, m_owedWhy));
}

// The next request that the game sends, whatever it is, loses its answer once the server has handled it. The
// server's totals are read before it, once it has been handled, and once the game has sent it again and play has
// settled. A command that gives or takes value, sent as one request, must have been done once at most, as the
// server's `done` control counts; for any other, a second change just like the first is the request done twice.
void Monkey::loseAnAnswer() {
    m_session.settle();
    if (!totals::inRole(m_session)) return;
    const json::Value userId = totals::ofGame()["user_id"];
    const bool holdBack = below(2) == 0;
    note(holdBack ? "hold the next answer back, and close the connection" : "drop the next answer once it is handled");
    const Figures before = valuesOf(totals::ofServer(m_session, userId));
    const json::Value doneBefore = m_session.control("done");
    json::Value fault = holdBack ? json::object({{"delay", kHeldBackMilliseconds}}) : json::object({{"drop", "after"}});
    if (m_forgetful) fault["remember"] = false;
    m_session.control("fault", fault);

    // Frame by frame, so that the game has not yet reconnected when the server's totals are read.
    m_session.setAwaitsAnswers(false);
    const std::size_t sentBefore = m_session.sent().size();
    for (int taps = 0; m_session.sent().size() == sentBefore && !engine::Director::instance().hasEnded(); ++taps) {
        if (taps < kTapsForARequest) {
            tapSomething(false);
        } else {
            // As a player who tries again: the last request once more.
            const Command last = m_session.sent().back();
            note(fmt::format("send {} again", static_cast<int>(last)));
            const json::Value body = m_session.request(last);
            sendRequest(last, body.isNull() ? json::object() : body, Cover::Hidden);
        }
        for (int frames = 0; frames < kFramesAfterATap && m_session.sent().size() == sentBefore; ++frames) {
            m_session.frame();
        }
    }
    if (m_session.sent().size() == sentBefore) return m_session.setAwaitsAnswers(true);

    const Command victim = m_session.sent()[sentBefore];
    note(fmt::format("the answer to {} is lost", static_cast<int>(victim)));
    if (holdBack) {
        std::this_thread::sleep_for(kHandling);
        m_session.control("disconnect");
    }
    for (const auto start = std::chrono::steady_clock::now(); Net::getInstance()->isAwaitingAnswer();) {
        if (std::chrono::steady_clock::now() - start > kLongestClose) {
            throw Failure(
                fmt::format("The connection stays open after the answer to {} was lost", static_cast<int>(victim)));
        }
        std::this_thread::sleep_for(1ms);
        m_session.endFrame();
    }
    const Figures handled = valuesOf(totals::ofServer(m_session, userId));
    m_session.setAwaitsAnswers(true);
    m_session.settle();
    const Figures after = valuesOf(totals::ofServer(m_session, userId));

    const auto sent =
        std::ranges::count(m_session.sent().begin() + static_cast<long>(sentBefore), m_session.sent().end(), victim);
    Figures first = changeFrom(before, handled);
    Figures second = changeFrom(handled, after);
    leaveOutTheClock(first, second);
    const int done = timesDone(m_session, victim) - json::getInt(doneBefore, std::to_string(static_cast<int>(victim)));
    if (done > 1) {
        Figures change = changeFrom(before, after);
        Figures none;
        leaveOutTheClock(change, none);
        throw Failure(fmt::format(
            "The answer to {} was lost and the game sent it {} times as one request, and the server did it {} "
            "times:{}",
            static_cast<int>(victim), sent, done, describeChange(before, change)));
    }
    if (!first.empty() && sent == 2 && second == first) {
        throw Failure(
            fmt::format("The answer to {} was lost and the game sent it again, and the server did it twice: {}",
                        static_cast<int>(victim), describeTwice(first, before)));
    }
    ++m_progress.lost;
    if (m_stopAfterLost) {
        note("stop the server");
        m_session.server().kill();
    }
    compareTotals(fmt::format("After the answer to {} was lost", static_cast<int>(victim)));
}

// What the header shows beside what the game holds, for each figure that differs: the header is redrawn on the tick.
std::string Monkey::headerDifferences() const {
    if (!m_session.visible("stamina/progress/value")) return "";
    const json::Value held = totals::ofGame();
    const std::pair<const char*, std::string> shown[] = {
        {"Coin/value", figureOf(held, "gold")},
        {"Diamond/value", figureOf(held, "diamond")},
        {"stamina/progress/value", figureOf(held, "stamina") + "/" + figureOf(held, "stamina_limit")},
        {"energy/progress/value", figureOf(held, "energy") + "/" + figureOf(held, "energy_limit")},
    };
    std::string lines;
    for (const auto& [path, wanted] : shown) {
        if (!m_session.visible(path)) continue;
        const std::string text = m_session.text(path);
        if (text != wanted)
            lines += fmt::format("\n  the header's {} shows \"{}\" where the game holds {}", path, text, wanted);
    }
    return lines;
}

// Both clocks jump, as for a phone that slept for days; or, one time in four, a skip back is asked for, which the
// server refuses and which must then move neither clock, and the game's clock alone goes back, as a phone's that is
// set right; or, one time in four, the game's clock alone then goes forward as far again, as a phone's set ahead by
// hand, which the server's does not follow. Then play() returns, so that the game is started again on the moved clock.
void Monkey::skipAtRandom() {
    constexpr int kUnits[] = {1, 60, 3'600, 86'400};
    constexpr int kMostOfEach[] = {59, 59, 23, 3};
    const int unit = below(std::size(kUnits));
    const std::int64_t seconds = std::int64_t{kUnits[unit]} * (1 + below(kMostOfEach[unit]));
    const int kind = below(4);
    const bool back = kind == 0, ahead = kind == 1;
    m_session.settle();
    const auto serverClock = [this] {
        return json::getInt64(m_session.control("clock", json::object({{"advance", 0}})), "now");
    };
    const std::int64_t server = serverClock();
    const std::int64_t game = engine::clock::seconds();
    const std::int64_t skip = back ? -seconds : seconds;
    note(fmt::format("skip {} s, and start the game again", skip));
    const std::int64_t moved = m_session.skipTime(skip) ? skip : 0;
    const std::int64_t serverMoved = serverClock() - server;
    const std::int64_t gameMoved = engine::clock::seconds() - game;
    // The frame after the skip may have passed a whole second.
    if (std::abs(serverMoved - moved) > 1 || std::abs(gameMoved - moved) > 1 || serverMoved != gameMoved) {
        throw Failure(fmt::format("A skip of {} s moved the server's clock by {} s and the game's by {} s", skip,
                                  serverMoved, gameMoved));
    }
    if (back || ahead) {
        note(fmt::format("set the game's clock {} {} s", back ? "back" : "forward", seconds));
        m_session.moveGameClock(back ? -seconds : seconds);
    }
    // The header's tick comes once a second.
    wait(2);
    const std::string when = fmt::format("After a skip of {} s{}", skip,
                                         back    ? " and the game's clock set back"
                                         : ahead ? " and the game's clock set forward alone"
                                                 : "");
    compareTotals(when);
    ++m_progress.skips;
}

}  // namespace drive
