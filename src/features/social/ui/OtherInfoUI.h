#pragma once

#include "features/common/ui/HeroHeadStrip.h"
#include "features/social/model/UserId.h"
#include "toolkit/Screen.h"

struct CSumHeroMsg;
class HeroNamePanel;
class HeroSkillSlotPanel;

/// A player's profile, the player's own too: the figure, the guild, the arena grade, the signature, and each hero of
/// the line-up with its equipment and attributes. It draws whatever profile the module holds last.
class OtherInfoUI : public Screen {
public:
    static OtherInfoUI* create(UserId userId) { return engine::make<OtherInfoUI>(userId); }
    explicit OtherInfoUI(UserId userId);
    ~OtherInfoUI() override;

private:
    bool isOwn() const;
    void addSlots();
    void redraw();
    void showInfo();
    void showSignature();
    void showButtons();
    void showHero();
    void showEquipment(const CSumHeroMsg* record);
    void showAura(const CSumHeroMsg& record);
    void showAttributes(const CSumHeroMsg& record);
    void openItem(int slot);
    void chooseHero(int index);
    void toggleInfoPanel();
    void beginSignature();
    void endSignature();
    void askToUnfriend();

    UserId m_userId;
    int m_shownHero = 0;
    Widget* m_infoPanel = nullptr;
    Skeleton* m_aura = nullptr;
    ImageView* m_career = nullptr;
    ImageView* m_picture = nullptr;
    HeroNamePanel* m_namePanel = nullptr;
    HeroSkillSlotPanel* m_skillPanel = nullptr;
    RefPtr<EditBox> m_editBox;
    HeroHeadStrip m_heads;
};
