#pragma once

#include <string>
#include <vector>

#include "toolkit/Screen.h"

// Celebrates a charge, one line of text for each press of its button.
class ShowRewardCheerUI : public Screen {
public:
    using Lines = std::vector<std::string>;

    // Opens itself, unless there are no lines.
    static ShowRewardCheerUI* create(Lines lines);
    explicit ShowRewardCheerUI(Lines lines);

    // Runs when the last line is confirmed.
    void addCheerOver(Callback<ShowRewardCheerUI*> handler) { m_onCheerOver = std::move(handler); }

    const Lines& getShowText() const { return m_showText; }
    void setShowText(Lines lines) { m_showText = std::move(lines); }
    std::size_t getNowIdx() const { return m_nowIdx; }
    void setNowIdx(std::size_t index) { m_nowIdx = index; }

private:
    void showMsg();
    void CallbackShowNext();

    Lines m_showText;
    std::size_t m_nowIdx = 0;
    Callback<ShowRewardCheerUI*> m_onCheerOver;
    Skeleton* m_animation = nullptr;
};
