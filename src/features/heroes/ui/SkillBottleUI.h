#pragma once

#include "toolkit/Screen.h"

/// One skill of the backpack, drawn as a bottle. A tap opens its upgrade, unless its owner says otherwise.
class SkillBottleUI : public View<Widget> {
public:
    static SkillBottleUI* create();
    SkillBottleUI();

    /// The experience and the flag are not shown; they stay for the callers that pass them.
    void initUI(int skillId, int exp, bool flag);
    /// Its lower-left corner, from its middle.
    Vec2 corner() const { return m_corner; }
    ImageView* getImage() { return find<ImageView>("skillIcon"); }
    int getSkillID() const { return m_skillId; }
    void setLevel(int level);
    void setLevelVisible(bool visible);
    void setIsShowUnlockImage(bool shown);
    void setTouchEnable(bool enable) { m_touchEnable = enable; }
    /// A pulse, during which the lock is out of sight.
    void setAnimation();

    void addStart(Callback<SkillBottleUI*> handler) { m_onStart = std::move(handler); }
    void addMove(Callback<SkillBottleUI*> handler) { m_onMove = std::move(handler); }
    /// Also when the touch ends outside.
    void addRelease(Callback<SkillBottleUI*> handler) { m_onRelease = std::move(handler); }

private:
    void released();

    Vec2 m_corner;
    int m_skillId = 0;
    bool m_touchEnable = true;
    bool m_showsDetail = true;
    ImageView* m_lockImage = nullptr;
    Callback<SkillBottleUI*> m_onStart;
    Callback<SkillBottleUI*> m_onMove;
    Callback<SkillBottleUI*> m_onRelease;
};
