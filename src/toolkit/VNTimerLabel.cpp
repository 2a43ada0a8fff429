/*
 * Counts down by comparing a steady clock with a fixed end moment, not by adding up ticks. start
 * and setTime fix that moment, a tick each second shows what is left, and the first tick to find a
 * negative rest ends the run and calls the handlers. While the label is stopped, m_time alone
 * holds the rest; while it runs, m_endsAt decides and m_time is the value shown last.
 */
#include "toolkit/VNTimerLabel.h"

#include <algorithm>

#include "data/tables/LocalizedStrings.h"
#include "engine/core/Clock.h"
#include "engine/script/ScriptEngine.h"

namespace {

constexpr std::uint32_t kMinute = 60;
constexpr std::uint32_t kHour = 60 * kMinute;
constexpr std::uint32_t kDay = 24 * kHour;
constexpr std::int64_t kMillisecondsPerSecond = 1000;

// Whole units only, with the remainder dropped: 90000 seconds is 25 hours and shows as 1 with the
// day word.
std::string inLargestUnit(std::int64_t time) {
    if (time >= kDay) return std::to_string(time / kDay) + localized("timer_day");
    if (time >= kHour) return std::to_string(time / kHour) + localized("timer_hour");
    if (time >= kMinute) return std::to_string(time / kMinute) + localized("timer_minute");
    return std::to_string(time) + localized("timer_second");
}

std::string timeText(std::int64_t time, VNTimerLabelStyle style) {
    switch (style) {
        case VNTimerLabelStyle_min_sec: return formatText("%02d'%02d\"", time / kMinute, time % kMinute);
        case VNTimerLabelStyle_text: return inLargestUnit(time);
        // Hours are not wrapped at a day: 3725 gives 01:02:05, and 90000 gives 25:00:00.
        default: return formatText("%02d:%02d:%02d", time / kHour, time % kHour / kMinute, time % kMinute);
    }
}

}  // namespace

VNTimerLabel* VNTimerLabel::create(std::uint32_t seconds, VNTimerLabelStyle style, bool start, std::string prefix,
                                   std::string suffix, std::string doneText) {
    auto* label = engine::make<VNTimerLabel>();
    label->m_time = seconds;
    label->m_style = style;
    label->m_prefix = std::move(prefix);
    label->m_suffix = std::move(suffix);
    label->m_doneText = std::move(doneText);
    if (start) {
        label->start();
        label->reloadLabel();
    }
    return label;
}

VNTimerLabel::VNTimerLabel() {
    setAnchor(anchors::BottomLeft);
    // The tick is scheduled for the label's whole life; passTime returns at once while the label
    // is not running.
    schedule("passTime", 1, [this] { passTime(); });
}

VNTimerLabel::~VNTimerLabel() {
    unregisterTimerDoneEventScript();
}

std::uint32_t VNTimerLabel::getTime() const {
    // Held at 0 for the time between reaching zero and the tick that ends the run, and at m_time
    // so that it never exceeds the value set or shown last.
    return static_cast<std::uint32_t>(
        m_running ? std::clamp<std::int64_t>(leftAt(engine::clock::steadyMilliseconds()), 0, m_time) : m_time);
}

void VNTimerLabel::setTime(std::uint32_t seconds) {
    m_time = seconds;
    if (m_running) m_endsAt = engine::clock::steadyMilliseconds() + m_time * kMillisecondsPerSecond;
    reloadLabel();
}

void VNTimerLabel::setStyle(VNTimerLabelStyle style) {
    m_style = style;
    reloadLabel();
}

void VNTimerLabel::start() {
    m_endsAt = engine::clock::steadyMilliseconds() + m_time * kMillisecondsPerSecond;
    m_running = true;
    m_done = false;
}

void VNTimerLabel::stop() {
    // Must come before the flag is cleared, because getTime reads the clock only while running.
    m_time = getTime();
    m_running = false;
}

std::int64_t VNTimerLabel::leftAt(std::int64_t now) const {
    // The division cuts toward zero, so half a second is added in the direction of the sign: 2600
    // gives 3, -400 gives 0 and -600 gives -1.
    const std::int64_t left = m_endsAt - now;
    // Rounded to the nearest second, halves away from zero.
    return (left + (left < 0 ? -1 : 1) * kMillisecondsPerSecond / 2) / kMillisecondsPerSecond;
}

void VNTimerLabel::registerTimerDoneEventScript(int handler) {
    // Registering the same number again must not remove it, or the handler being kept would be
    // lost.
    if (handler != m_scriptHandler) unregisterTimerDoneEventScript();
    m_scriptHandler = handler;
}

void VNTimerLabel::unregisterTimerDoneEventScript() {
    auto* scripts = engine::ScriptEngine::current();
    if (m_scriptHandler != 0 && scripts) scripts->removeHandler(m_scriptHandler);
    m_scriptHandler = 0;
}

void VNTimerLabel::timerDoneScriptEvent() {
    auto* scripts = engine::ScriptEngine::current();
    if (m_scriptHandler != 0 && scripts) scripts->executeHandler(m_scriptHandler);
}

void VNTimerLabel::passTime() {
    if (!m_running) return;
    // A rest of 0 is still shown as a time; the run ends from -500 milliseconds on, which rounds
    // to -1.
    if (const std::int64_t left = leftAt(engine::clock::steadyMilliseconds()); left >= 0) {
        m_time = left;
        return reloadLabel();
    }

    // The flags and the text are settled before the handlers run, so a handler can call start or
    // setTime without being overwritten.
    m_done = true;
    m_running = false;
    setText(m_doneText);
    // The native handler may let go of the label while the script's is still to be called.
    keepAliveDuring([this] {
        m_onDone(this);
        timerDoneScriptEvent();
    });
}

void VNTimerLabel::reloadLabel() {
    setText(m_prefix + timeText(m_time, m_style) + m_suffix);
}
