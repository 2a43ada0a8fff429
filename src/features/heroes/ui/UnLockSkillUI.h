#pragma once

#include "toolkit/Screen.h"

/// Presents the skills that a new level has opened, one after the other.
class UnLockSkillUI : public Screen {
public:
    static UnLockSkillUI* create() { return engine::make<UnLockSkillUI>(); }

    UnLockSkillUI();

    /// Off when it is opened in the scene's pop-up band.
    void setIsSelfRemove(bool selfRemove) { m_isSelfRemove = selfRemove; }
    /// The next skill or, after the last, away.
    void nowShowOver();

private:
    void showNextSkill();

    std::size_t m_index = 0;
    bool m_isSelfRemove = true;
};
