#pragma once

#include <map>
#include <vector>

#include "features/common/ui/PropBox.h"
#include "features/common/ui/PropDrag.h"

class Hero;
class SkillBottleUI;
class SkillMes;

/// A backpack skill placed on one of a hero's open slots. Dragged off, it goes back to the backpack.
class SkillImage : public PropBox {
public:
    static SkillImage* create() { return engine::make<SkillImage>(); }

    int m_skillId = 0;
    std::string m_iconName;
    int m_bpPos = 0;
};

/// The skills of the heroes in the line-up, above the player's skill backpack. Skills are dragged onto open slots and
/// off them, tapped to be upgraded, and the backpack is drawn anew by a refresh.
class SkillUI : public PropDrag {
public:
    /// Up to this player level the backpack can be refreshed.
    static constexpr int kTopRefreshLevel = 28;

    static SkillUI* create();
    SkillUI();
    ~SkillUI() override;

    void onEnterFinished() override;

    int m_showingHeroPos = 0;
    bool m_canQuit = true;

protected:
    void touchMove(PropBox* icon) override;
    void touchRelease(PropBox* icon) override;

private:
    void build();
    void buildHeroButtons();
    bool isHeroButtonLocked(int stagePos) const;
    void refreshMesCall();
    void updateHeroAllSkill();
    void showHeroLittleHead(int stagePos, bool selected);
    void CallbackChangeShowingHero(int stagePos);
    void createTrouchSkill(const SkillMes& skill, Widget* parent, bool isBackpack);
    void createCanTakeOffSkill(ImageView* slot, const SkillMes& record);
    void showLockedSlot(ImageView* slot, const Hero& hero, int index) const;
    void showRefreshPrice();

    void skillIconTouchBegin(Widget* icon, int skillId);
    void skillIconTouchMove(Widget* icon, int skillId);
    void skillIconTouchCancel(Widget* icon);
    void skillIconTouchRelease(Widget* icon);
    void SkillBottleStart(SkillBottleUI* bottle);
    void SkillBottleMove(SkillBottleUI* bottle);
    void SkillBottleRelease(SkillBottleUI* bottle);
    void openUpgrade(int skillId, int heroPos);

    void upgradeSkillCall(int bagPos);
    void specialSkillCall();
    void setCanQuit() { m_canQuit = true; }
    void setCannotQuit() { m_canQuit = false; }
    void refreshBtnCall();
    void pulseBottles();
    void checkUnlockState();
    void closeBtnCall();

    Hero* shownHero() const;

    Widget* m_root = nullptr;
    bool m_dragging = false;
    bool m_moved = false;
    Layout* m_dragLayout = nullptr;
    ImageView* m_dragImage = nullptr;
    std::vector<ImageView*> m_slots;
    std::vector<RefPtr<SkillImage>> m_placedSkills;
    std::map<int, Widget*> m_backpackLevels;
    std::map<int, Widget*> m_backpackIcons;
    std::map<int, Widget*> m_placedLevels;
    std::map<int, SkillBottleUI*> m_bottles;
};
