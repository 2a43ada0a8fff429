#pragma once

#include "toolkit/Screen.h"

struct SkillAniConfig;

/// A pop-up in which two sample cards act a skill out, over and over.
class SkillShowUI : public Screen {
public:
    static SkillShowUI* create() { return engine::make<SkillShowUI>(); }

    SkillShowUI();
    ~SkillShowUI() override;

    /// Starts the demonstration; with `isNew` it is announced as a new skill.
    void setSkillID(int skillId, bool isNew);

private:
    void playStartLoop();
    void playAttackLoop();
    void playImpact(const SkillAniConfig& animation, RefPtr<Skeleton>& holder);
    void playAttackerMotion(int skillId);
    void playHitReaction();
    void playOnStage(RefPtr<Skeleton>& holder, const std::string& name);
    void shakeScreen(engine::Action* shake);
    void after(float seconds, void (SkillShowUI::*step)());
    bool ridesOnNormalAttack() const;
    void close();

    RefPtr<ImageView> m_leftImage;
    RefPtr<ImageView> m_rightImage;
    int m_skillID = 0;
    int m_playingSkillID = 0;
    RefPtr<Skeleton> m_skillArmature;
    RefPtr<Skeleton> m_normalArmature;
    bool m_isNew = false;
};
