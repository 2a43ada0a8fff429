#pragma once

#include "toolkit/Screen.h"

/// A pop-up that says what one skill does.
class SkillDescribeUI : public Screen {
public:
    static SkillDescribeUI* create() { return engine::make<SkillDescribeUI>(); }

    SkillDescribeUI();

    /// With `selfRemove` it leaves whatever parent it has; without, it belongs in the scene's pop-up band.
    void initUI(int skillId, bool showExp, bool selfRemove);

private:
    void close();

    bool m_showExp = false;
    bool m_selfRemove = false;
};
