#include "tools/drive/Monkey.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <limits>
#include <thread>

#include "data/player/UserInfo.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"
#include "net/Net.h"
#include "tools/drive/Commands.h"
#include "tools/drive/SampleAnswers.h"
#include "tools/drive/Screen.h"
#include "tools/drive/Session.h"
#include "tools/drive/Totals.h"

namespace drive {
namespace {

using engine::ui::Widget;

constexpr int kStepsBetweenWaysHome = 150;
constexpr int kStepsBetweenDrawings = 40;
constexpr int kStepsBetweenBarrages = 10;
constexpr int kLongestWayHome = 1200;
constexpr double kHostileShare = 0.25;
// Game time for a barrage: the patience of a settle, and for each request queued a share that covers a request's two
// or three frames with room for the reconnections that its spoilt answers bring.
constexpr float kBarragePatience = 60;
constexpr float kSecondsPerQueuedRequest = 0.25f;
// The game may also stand still with requests queued: between the tries of a key exchange that keeps failing it pauses
// for up to 32 s, twice as long as the time before. That is its own time, not the barrage's, but a stillness longer
// than the longest of those pauses is the game holding requests that it never sends.
constexpr float kLongestStillness = 40;
constexpr std::size_t kTrailLength = 25;
// A barrage also pushes, on one step in this many, an answer that no request asked for.
constexpr int kStepsBetweenUnaskedAnswers = 8;
// What the server pushes of its own accord, beside answers of every command.
constexpr int kPushes[] = {25, 102, 154, 155, 172};

constexpr const char* kTexts[] = {"Wren",
                                  "hello there",
                                  "100% \"sure\" \\o/",
                                  "%s%n%d",
                                  "勇者",
                                  "🐉🐉",
                                  " ",
                                  "\b\b\b",
                                  "\n",
                                  "<em>a</em> &",
                                  "a line that is a good deal longer than any field expects it to be"};
constexpr const char* kWaysOut[] = {"close", "back", "exit", "leave", "cancel", "giveup", "home", "login"};

bool hasEnded() {
    return engine::Director::instance().hasEnded();
}

// What a field can hold that its readers do not expect.
json::Value oddValue(std::mt19937& random) {
    switch (random() % 10) {
        case 0: return json::Value();
        case 1: return -1;
        case 2: return 0;
        case 3: return std::numeric_limits<int>::max();
        case 4: return std::numeric_limits<int>::min();
        case 5: return "x";
        case 6: return "";
        case 7: return json::Value(Json::arrayValue);
        case 8: return json::object();
        default: return true;
    }
}

// Spoils some fields of the value, at any depth: each may be dropped or take an odd value.
void spoilFields(json::Value& value, std::mt19937& random, int depth = 0) {
    constexpr int kDeepest = 4;
    if (depth > kDeepest) return;
    if (value.isObject()) {
        for (const std::string& key : json::keys(value)) {
            const auto roll = random() % 6;
            if (roll == 0) {
                value.removeMember(key);
            } else if (roll == 1) {
                value[key] = oddValue(random);
            } else {
                spoilFields(value[key], random, depth + 1);
            }
        }
    } else if (value.isArray()) {
        for (auto& element : value) {
            if (random() % 6 == 0) {
                element = oddValue(random);
            } else {
                spoilFields(element, random, depth + 1);
            }
        }
    }
}

bool looksLikeAWayOut(std::string name) {
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return std::ranges::any_of(kWaysOut, [&](const char* word) { return name.find(word) != name.npos; });
}

void collectTouchable(engine::Node* node, std::vector<Widget*>& found) {
    auto* widget = dynamic_cast<Widget*>(node);
    if (widget && !widget->isEnabled()) return;
    if (widget && widget->isTouchable()) found.push_back(widget);
    if (!node->isVisible()) return;
    for (engine::Node* child : node->children()) collectTouchable(child, found);
}

}  // namespace

Monkey::Monkey(Session& session, unsigned seed, bool hostile, Progress progress)
    : m_session(session),
      m_random(seed + progress.steps),
      m_hostile(hostile),
      m_pushRandom(~seed + progress.steps),
      m_progress(std::move(progress)),
      m_earlierFaults(m_progress.faults),
      m_damage(m_progress.damage) {}

bool Monkey::play(int steps, int spoiltAnswers, int kills, int damages) {
    m_damage.checkBeforeLogin();
    checkWhatWasKept();
    m_stepsToPlay = steps;
    if (!loginAfterDamage(damages)) return false;
    compareTotals("After the login");
    // Against a sound server still: once it spoils answers, no comparison can be made until the next start.
    if (m_hostile) payBefore("the server spoils its answers");
    if (m_hostile) m_session.allowWarning("");
    if (m_progress.lostTheWayHome) findWayHome();
    setServerHostile(true);

    const auto isDone = [&] { return m_progress.steps >= steps && (!m_hostile || m_progress.faults >= spoiltAnswers); };
    while (!isDone() && !hasEnded()) {
        step();
        if (m_hostile && spoiltAnswers > 0 && m_pushRandom() % kStepsBetweenUnaskedAnswers == 0 && !hasEnded()) {
            pushUnasked();
        }
        ++m_progress.steps;
        if (m_progress.steps % kStepsBetweenDrawings == 0 && !hasEnded()) m_session.shot("");
        if (m_hostile && spoiltAnswers > 0 && m_progress.steps % kStepsBetweenBarrages == 0 && !hasEnded()) {
            spoilEveryCommand();
        }
        if ((m_progress.steps % kStepsBetweenWaysHome == 0 || isDone()) && !findWayHome()) {
            payBefore("the game is started again");
            return false;
        }
        if (m_progress.kills < kills && m_progress.steps % std::max(1, steps / (kills + 1)) == 0 && !hasEnded()) {
            payBefore("the server is killed");
            killAtRandom();
            return false;
        }
        if (!m_owed.empty() && !hasEnded()) payWhatIsOwed();
        if (isDue(m_progress.lost, m_answersToLose)) loseAnAnswer();
        if (isDue(m_progress.skips, m_timesToSkip)) {
            skipAtRandom();
            payBefore("the game is started again");
            return false;
        }
        if (isDueToDamage(steps, damages)) {
            damageAFile();
            return false;
        }
    }
    setServerHostile(false);
    payBefore(hasEnded() ? "the game ended" : "the end");
    return isDone();
}

std::string Monkey::trail() const {
    std::string lines;
    for (const std::string& line : m_trail) lines += line + '\n';
    return lines;
}

void Monkey::step() {
    const int roll = below(200);
    if (engine::Director::instance().textInput().focused() && roll < 60) {
        typeSomething();
    } else if (roll < 164) {
        tapSomething(false);
    } else if (roll < 184) {
        dragSomething();
    } else if (roll < 192) {
        note("tap anywhere");
        m_session.tapAt(anyPoint());
    } else if (roll < 197) {
        note("wait");
        wait(static_cast<float>(below(6)));
    } else if (roll < 198) {
        note("back");
        m_session.back();
        if (m_session.visible("=Leave the game?") && m_session.canTap(":VNAlertView/cancelButton"))
            m_session.tap(":VNAlertView/cancelButton");
    } else if (roll < 199) {
        note("shake");
        m_session.shake();
    } else {
        note("pause and resume");
        m_session.pause();
        m_session.skipTime(below(600));
        m_session.resume();
    }
    // Sometimes no time at all: a hasty finger finds what a patient one does not.
    wait(static_cast<float>(below(5)) * 0.1f);
}

void Monkey::tapSomething(bool towardsHome) {
    const Widget* widget = below(8) == 0 && towardsHome ? nullptr : chooseWidget(towardsHome);
    note(widget ? "tap " + nameOf(widget) : "tap anywhere");
    if (widget) ++m_timesTapped[nameOf(widget)];
    m_session.tapAt(widget ? centerOf(widget) : anyPoint());
}

void Monkey::dragSomething() {
    const auto somewhere = [this] {
        const Widget* widget = below(3) == 0 ? nullptr : chooseWidget(false);
        return widget ? centerOf(widget) : anyPoint();
    };
    const engine::Vec2 from = somewhere();
    const engine::Vec2 to = below(2) == 0 ? anyPoint() : somewhere();
    note(fmt::format("drag ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", from.x, from.y, to.x, to.y));
    m_session.drag(from, to, 0.1f * static_cast<float>(1 + below(5)));
}

void Monkey::typeSomething() {
    const char* text = kTexts[below(std::size(kTexts))];
    note(fmt::format("type \"{}\"", text));
    m_session.typeText(text);
}

bool Monkey::findWayHome() {
    setServerHostile(false);
    note("look for the way home");
    const auto isHome = [this] {
        return m_session.module() == ModuleName::MODULE_HOME_PAGE && m_session.canTap("maoxianBtn");
    };
    for (int tries = 0; !hasEnded() && !isHome(); ++tries) {
        if (tries == kLongestWayHome) {
            // Once only: a game started again against a sound server must find its way.
            if (!m_hostile || std::exchange(m_progress.lostTheWayHome, true)) {
                throw Failure("There is no way back to the home page");
            }
            note("no way home after spoilt answers: start the game again");
            ++m_progress.restarts;
            return false;
        }
        if (below(12) == 0) dragSomething();
        tapSomething(true);
        wait(0.5f);
    }
    m_progress.lostTheWayHome = false;
    // Spoilt answers leave the game believing what the server never said, until it asks again at the next start.
    if (!m_hostile) compareTotals("Back at the home page");
    setServerHostile(true);
    return true;
}

void Monkey::setServerHostile(bool hostile) {
    if (!m_hostile) return;
    const auto state =
        m_session.control("hostile", json::object({{"share", hostile ? kHostileShare : 0}, {"seed", below(1 << 30)}}));
    m_spoilt = m_spoilt || hostile;
    m_progress.faults = m_earlierFaults + json::getInt(state, "faults");
}

// Each command goes with the body that the game last sent under it, or none, so that the answers are mostly the ones
// that the game knows, spoilt.
void Monkey::spoilEveryCommand() {
    // A game that waits for a connection, as it does between key exchanges, is still, and holds its queue: another
    // barrage would only pile onto the one before.
    if (!Net::getInstance()->queuedCommands().empty()) return;
    if (m_commands.empty()) m_commands = json::getInts(m_session.control("commands"), "commands");
    note("send every command, and spoil every answer");
    m_session.control("hostile", json::object({{"share", 1}, {"seed", below(1 << 30)}}));
    for (const int number : m_commands) {
        const auto command = static_cast<Command>(number);
        const json::Value body = m_session.request(command);
        sendRequest(command, body.isNull() ? json::object() : body, Cover::Hidden);
    }
    awaitBarrage();
    setServerHostile(true);
}

// Until every request queued has been written and answered, in a time sized to how many there are; or until an alert
// asks the player, who is the monkey, to let the game try again; or until the game, on the login page, has given up on
// the server (a spoilt server list can name one that is not there) and has not tried to connect since: then it
// connects again only when the player taps to log in, and what is still queued waits for that. While a retry or the
// pause before another key exchange is still to come, the game is only still, and the wait goes on: the time that it
// stands still with requests queued is its own, and is not taken from what the requests are given, but no one stillness
// may outlast the game's longest pause.
void Monkey::awaitBarrage() {
    const Net& net = *Net::getInstance();
    const BarrageBounds bounds{
        .working = kBarragePatience + kSecondsPerQueuedRequest * static_cast<float>(net.queuedCommands().size()),
        .longestStillness = kLongestStillness};
    const auto heldForLogin = [&] { return m_session.module() == ModuleName::MODULE_LOGIN && net.hasGivenUp(); };
    const auto answered = [&] {
        return net.queuedCommands().empty() || net.isShowingAlert() || hasEnded() || heldForLogin();
    };
    const auto still = [&] { return net.isIdle(); };
    const auto queued = [&] { return net.queuedCommands().size(); };
    const auto frame = [&] {
        m_session.frame();
        Session::yieldRealTime();
    };
    BarrageTime time;
    // A key exchange among them, its answer spoilt too, leaves the game still until it can exchange keys again, which
    // no answer spoilt lets it do: then the server spoils only its share again.
    awaitRequests([&] { return answered() || net.isIdle(); }, still, queued, frame, bounds, time);
    if (!answered()) setServerHostile(true);
    awaitRequests(answered, still, queued, frame, bounds, time);
    note(fmt::format("the barrage took {:.1f} s, and {:.1f} s more standing still, {:.1f} s at the longest",
                     time.working, time.stillInAll, time.longestStill));
    if (heldForLogin() && !net.queuedCommands().empty()) {
        note(fmt::format("the login page holds {} requests until a login", net.queuedCommands().size()));
    }
    if (!hasEnded()) m_session.settle();
}

void awaitRequests(const std::function<bool()>& done, const std::function<bool()>& still,
                   const std::function<std::size_t()>& queued, const std::function<void()>& frame, BarrageBounds bounds,
                   BarrageTime& time) {
    float stillness = 0;
    while (!done()) {
        if (still()) {
            stillness += Session::kFrame;
            time.stillInAll += Session::kFrame;
            time.longestStill = std::max(time.longestStill, stillness);
            if (stillness > bounds.longestStillness) {
                throw Failure(fmt::format("The game held {} of the barrage's requests for {:.0f} s without sending",
                                          queued(), stillness));
            }
        } else {
            stillness = 0;
            time.working += Session::kFrame;
            if (time.working > bounds.working) {
                throw Failure(
                    fmt::format("Waited {} s for the barrage's requests to be answered, and {:.0f} s "
                                "more while the game stood still between its tries",
                                bounds.working, time.stillInAll));
            }
        }
        frame();
    }
}

// An answer of any command that nothing asked for, or one of the server's own pushes, whole or with fields spoilt: the
// server's own answer of the moment, which it does not keep, or for a command that the local server never answers
// whole, a sample of what a server would. Whatever screen is up must take it in its stride. Any command that the game
// names, and those of its scripts: the game hears them all.
void Monkey::pushUnasked() {
    const bool ownAccord = m_pushRandom() % 4 == 0;
    const auto commands = everyCommand();
    const int number = ownAccord ? kPushes[m_pushRandom() % std::size(kPushes)]
                                 : static_cast<int>(commands[m_pushRandom() % commands.size()]);
    json::Value body = wholeAnswer(m_session, static_cast<Command>(number));
    const bool whole = m_pushRandom() % 2 == 0;
    if (!whole) spoilFields(body, m_pushRandom);
    note(fmt::format("push an answer {} that nothing asked for, {}", number, whole ? "whole" : "spoilt"));
    m_session.control("push", json::object({{"command", number}, {"body", body}}));
}

// A tap that may well send a request, then a random moment of real time in which the server may be anywhere in its
// work, and the server dies. The game goes on for a moment, unaware, and is then ended by the caller without warning.
void Monkey::killAtRandom() {
    constexpr int kLongestMomentMicroseconds = 30'000;
    constexpr int kLongestAftermathFrames = 60;
    note("kill the server, and then the game");
    m_session.setAwaitsAnswers(false);
    tapSomething(false);
    m_session.frame();  // writes what the tap asked for
    // Often short, so that the server is caught in the middle of a request.
    const int moment = below(kLongestMomentMicroseconds);
    std::this_thread::sleep_for(std::chrono::microseconds(below(2) == 0 ? moment / 10 : moment));
    // An answer that the game was still waiting for may have been stored or not; without one, all that was stored
    // had been answered.
    const bool awaited = Net::getInstance()->isAwaitingAnswer();
    m_session.server().kill();

    // What had arrived before the line went dead is handed over in these frames.
    for (int frames = 5 + below(kLongestAftermathFrames); frames > 0; --frames) m_session.frame();
    m_progress.told = awaited || !totals::inRole(m_session) ? json::Value() : totals::ofGame();
    ++m_progress.kills;
    m_session.setAwaitsAnswers(true);
}

// On the home page, with nothing on its way, so that what the game was told can be checked after the restart.
void Monkey::damageAFile() {
    note("end the server and the game, and damage a stored file");
    if (!findWayHome()) throw Failure("There is no way back to the home page");
    payBefore("a stored file is damaged");
    m_session.settle();
    m_damage.damageOne(m_session, totals::told(), [this](int count) { return below(count); });
    m_progress.damage = m_damage.carried();
}

bool Monkey::isDueToDamage(int steps, int damages) const {
    return m_damage.count() < damages && m_progress.steps % std::max(1, steps / (damages + 1)) == 0 && !hasEnded();
}

// The login of a run that damages files, which sees what the start made of the last damage. False when the game is to
// be started again first.
bool Monkey::loginAfterDamage(int damages) {
    // The server offers the update at every start, as a real one would until the next.
    const bool first = damages > 0 && !m_damage.hasOffered();
    if (damages > 0) m_damage.offerUpdate(m_session);
    if (m_damage.beforeLogin(m_session)) {
        m_progress.damage = m_damage.carried();
        return false;
    }
    try {
        m_session.login();
    } catch (const Failure& failure) {
        if (!m_damage.pending()) throw;
        throw Failure(fmt::format("{}, and then: {}", m_damage.what(), failure.what()));
    }
    if (first) m_damage.checkUpdateInUse(m_session);
    if (m_damage.pending()) m_damage.checkAfterLogin(m_session);
    m_progress.damage = m_damage.carried();
    return true;
}

void Monkey::checkWhatWasKept() {
    const std::string settings = engine::files::writablePath() + "settings.json";
    // Damaged on purpose, it is for the game to read.
    const bool damaged = m_damage.damagedFile() == "settings.json";
    if (!damaged && engine::files::exists(settings) && !json::parse(engine::files::read(settings).value_or(""))) {
        throw Failure("The settings no longer parse");
    }
    if (m_progress.told.isNull()) return;

    // The meters have gone on meanwhile, on the server's clock alone.
    const json::Value& told = m_progress.told;
    const std::string lost = totals::differences(told, totals::ofServer(m_session, told["user_id"]),
                                                 m_session.serverClock(), {"stamina", "energy"});
    if (!lost.empty()) throw Failure("After a kill the server no longer holds what the game had been told:" + lost);
    ++m_progress.checked;
    m_progress.told = json::Value();
}

Widget* Monkey::chooseWidget(bool towardsHome) {
    std::vector<Widget*> widgets;
    if (auto* scene = engine::Director::instance().runningScene()) collectTouchable(scene, widgets);

    // What has been tapped least is likeliest, so that it gets everywhere.
    std::vector<std::pair<int, Widget*>> ranked;
    for (Widget* widget : widgets) {
        const bool preferred = towardsHome && looksLikeAWayOut(widget->name()) && below(4) != 0;
        const int weariness = towardsHome ? 0 : m_timesTapped[nameOf(widget)];
        ranked.emplace_back(preferred ? -1 - below(1000) : below(1000) * (1 + weariness), widget);
    }
    std::ranges::stable_sort(ranked, {}, &std::pair<int, Widget*>::first);

    const engine::Rect screen({}, engine::designSize());
    const TouchLayers layers;
    for (const auto& [rank, widget] : ranked) {
        if (screen.contains(centerOf(widget)) && layers.widgetAt(centerOf(widget)) == widget) return widget;
    }
    return nullptr;
}

engine::Vec2 Monkey::anyPoint() {
    const engine::Size screen = engine::designSize();
    return {below(static_cast<int>(screen.width)), below(static_cast<int>(screen.height))};
}

int Monkey::below(int count) {
    return static_cast<int>(m_random() % count);
}

void Monkey::wait(float seconds) {
    m_session.advance(seconds);
    const int module = static_cast<int>(m_session.module());
    if (module > 0 && module < static_cast<int>(ModuleName::SCENE_LOGIN)) m_progress.modules.insert(module);
}

void Monkey::note(std::string action) {
    engine::log::debug("Monkey {}: {}", m_progress.steps, action);
    m_trail.push_back(fmt::format("{}: {}", m_progress.steps, action));
    if (m_trail.size() > kTrailLength) m_trail.pop_front();
}

}  // namespace drive
