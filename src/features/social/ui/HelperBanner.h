#pragma once

#include <deque>
#include <string>
#include <vector>

#include "toolkit/Screen.h"

// A text queued on the help banner, and its colour.
class TextAndColor : public engine::Object {
public:
    // Nothing without a text.
    static TextAndColor* create(const std::string* text, Color3 colour);

    std::string text;
    Color3 colour;
};

// A full-window layer with a strip at its top edge, across which queued texts scroll from right to left, one after
// another. Every two minutes it also puts a help tip into the chat, as a line that never goes to the server.
class HelperBanner : public View<WidgetLayer> {
public:
    static HelperBanner* create() { return engine::make<HelperBanner>(); }
    HelperBanner();
    ~HelperBanner() override;

    void startWork();
    void addInfoText(const std::string& text, Color3 colour);
    // The tips are the help texts of the design table.
    void setTips(std::vector<std::string> tips) { m_tips = std::move(tips); }

    bool isShowing() const { return m_showing; }

private:
    void startTimer(float seconds);
    void checkNewInfo();
    void showEnd();

    std::deque<RefPtr<TextAndColor>> m_queue;
    std::vector<std::string> m_tips;
    RefPtr<Layout> m_strip;
    RefPtr<Label> m_label;
    float m_stripHeight = 40;
    bool m_showing = false;
    float m_interval = 120;  // seconds between tips
    float m_elapsed = 120;
    float m_scrollSpeed = 50;  // points a second
    float m_slideTime = 0.5f;
};
