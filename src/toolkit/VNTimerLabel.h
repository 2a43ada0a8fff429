#pragma once

#include <cstdint>

#include "toolkit/Ui.h"

enum VNTimerLabelStyle : int {
    VNTimerLabelStyle_full = 0,     // 01:02:05
    VNTimerLabelStyle_min_sec = 1,  // 62'05"
    VNTimerLabelStyle_text = 2,     // the largest whole unit and its word
};

/// A label that counts seconds down, showing each second while it is on stage what is left against the time passed, so
/// that it stays right when the phone slept, and when it comes back on stage; a phone's clock set forward or back by
/// hand neither shortens nor lengthens it. A second after showing 0 it shows its done text and tells its owner. It is
/// anchored at its lower-left corner.
class VNTimerLabel : public Label {
public:
    /// Unless started, it stays empty until it is given a time or a style.
    static VNTimerLabel* create(std::uint32_t seconds, VNTimerLabelStyle style = VNTimerLabelStyle_full,
                                bool start = true, std::string prefix = {}, std::string suffix = {},
                                std::string doneText = {});

    VNTimerLabel();
    ~VNTimerLabel() override;

    /// What is left, in seconds.
    std::uint32_t getTime() const;
    /// Neither starts nor stops it.
    void setTime(std::uint32_t seconds);
    VNTimerLabelStyle getStyle() const { return m_style; }
    using Label::setStyle;
    void setStyle(VNTimerLabelStyle style);

    void start();
    /// Keeps what is left until the next start.
    void stop();
    bool isRunning() const { return m_running; }
    bool isDone() const { return m_done; }

    void addTimerDoneEvent(Callback<VNTimerLabel*> handler) { m_onDone = std::move(handler); }
    /// A script's handler, by its number in the script engine. It runs after the native one.
    void registerTimerDoneEventScript(int handler);
    void unregisterTimerDoneEventScript();
    int getTimerDoneScriptHandler() const { return m_scriptHandler; }
    void timerDoneScriptEvent();

    /// One tick: shows what is left at this moment.
    void passTime();
    void reloadLabel();

private:
    // Milliseconds left at this moment of the clock, rounded to whole seconds, so that a tick a little early or late
    // still shows the second it is meant to.
    std::int64_t leftAt(std::int64_t now) const;

    std::int64_t m_time = 0;    // seconds, as shown last
    std::int64_t m_endsAt = 0;  // the steady clock's milliseconds at which it reaches 0, while running
    bool m_running = false;
    bool m_done = false;
    VNTimerLabelStyle m_style = VNTimerLabelStyle_full;
    std::string m_prefix;
    std::string m_suffix;
    std::string m_doneText;
    Callback<VNTimerLabel*> m_onDone;
    int m_scriptHandler = 0;
};
