#pragma once

#include <cstdint>

#include "toolkit/Ui.h"

enum VNTimerLabelStyle : int {
    VNTimerLabelStyle_full = 0,     // 01:02:05
    VNTimerLabelStyle_min_sec = 1,  // 62'05"
    VNTimerLabelStyle_text = 2,     // the largest whole unit and its word
};

/// A label that counts seconds down while it is on stage. One tick after showing 0 it shows its done text and tells
/// its owner. It is anchored at its lower-left corner.
class VNTimerLabel : public Label {
public:
    /// Unless started, it stays empty until it is given a time or a style.
    static VNTimerLabel* create(std::uint32_t seconds, VNTimerLabelStyle style = VNTimerLabelStyle_full,
                                bool start = true, std::string prefix = {}, std::string suffix = {},
                                std::string doneText = {});

    VNTimerLabel();
    ~VNTimerLabel() override;

    std::uint32_t getTime() const { return m_time; }
    /// Neither starts nor stops it.
    void setTime(std::uint32_t seconds);
    VNTimerLabelStyle getStyle() const { return m_style; }
    using Label::setStyle;
    void setStyle(VNTimerLabelStyle style);

    void start();
    void stop() { m_running = false; }
    bool isRunning() const { return m_running; }
    bool isDone() const { return m_done; }

    void addTimerDoneEvent(Callback<VNTimerLabel*> handler) { m_onDone = std::move(handler); }
    /// A script's handler, by its number in the script engine. It runs after the native one.
    void registerTimerDoneEventScript(int handler);
    void unregisterTimerDoneEventScript();
    int getTimerDoneScriptHandler() const { return m_scriptHandler; }
    void timerDoneScriptEvent();

    /// One tick: exactly one second, whatever time has really passed.
    void passTime();
    void reloadLabel();

private:
    std::uint32_t m_time = 0;
    bool m_running = false;
    bool m_done = false;
    VNTimerLabelStyle m_style = VNTimerLabelStyle_full;
    std::string m_prefix;
    std::string m_suffix;
    std::string m_doneText;
    Callback<VNTimerLabel*> m_onDone;
    int m_scriptHandler = 0;
};
