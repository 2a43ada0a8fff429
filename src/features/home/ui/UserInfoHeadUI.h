#pragma once

#include "toolkit/Screen.h"

class Avatar;

/// What stays above every module screen of the home scene: the player's block along the top, and the menu in the lower
/// right corner. It follows the player's state, and the other screens' wishes, through events.
class UserInfoHeadUI : public View<Widget> {
public:
    static UserInfoHeadUI* create();

    UserInfoHeadUI();

    // What the badges count. A setter does not redraw.
    int getNewItemNum() const { return m_newItemNum; }
    void setNewItemNum(int count) { m_newItemNum = count; }
    int getNewHeroNum() const { return m_newHeroNum; }
    void setNewHeroNum(int count) { m_newHeroNum = count; }
    bool getHasNewHeroExp() const { return m_hasNewHeroExp; }
    void setHasNewHeroExp(bool has) { m_hasNewHeroExp = has; }
    bool getHasNewSkillExp() const { return m_hasNewSkillExp; }
    void setHasNewSkillExp(bool has) { m_hasNewSkillExp = has; }
    int getNewSkillTips() const { return m_newSkillTips; }
    void setNewSkillTips(int count) { m_newSkillTips = count; }
    int getUnConfirmedFirendNum() const { return m_unConfirmedFirendNum; }
    void setUnConfirmedFirendNum(int count) { m_unConfirmedFirendNum = count; }

    // Handlers that no widget of the layout is bound to (UserInfoHeadMenu.cpp).
    void headPush();
    void chargePush();
    void pieceCollection();
    void CallbackshowFriend();
    void CallbackshowHuoBan();
    void CallbackBuyTili();
    void CallbackOption();
    void CallbackVisible(Widget* sender) { sender->setVisible(true); }
    void CallbackUnVisible(Widget* sender) { sender->setVisible(false); }
    void upgradeHero() {}

private:
    // UserInfoHeadUI.cpp: the player's block
    void observeEvents();
    void bindBlock();
    void refreshValues();
    void refreshPortrait();
    void refreshVip();
    void refreshMeter(const std::string& name, int current, int total);
    void refreshExperience();
    void refreshCombatPower();
    void hideBlock();
    Widget* stoppedBlock();
    void setLocked(bool locked);
    void showOwnProfile();
    void vipPush();
    void CallbackBuyVip();

    // UserInfoHeadMenu.cpp
    void bindMenu();
    bool isMenuOpen() { return find("menuPanel")->isTouchable(); }
    void toggleMenu();
    void setMenuOpen(bool open);
    void closeMenuAtOnce();
    void slideMenu(bool in);
    void hideMenu();
    void showBag();
    void CallbackshowSkill();

    // UserInfoHeadBadges.cpp
    void observeBadges();
    void refreshBagBadges();
    void refreshHeroBadge();
    void refreshSkillBadge();
    void checkUnlockState();
    void updateEffectVisibility();

    int m_newItemNum = 0;
    int m_newHeroNum = 0;
    bool m_hasNewHeroExp = false;
    bool m_hasNewSkillExp = false;
    int m_newSkillTips = 0;
    int m_unConfirmedFirendNum = 0;

    Vec2 m_blockHome;
    Avatar* m_portrait = nullptr;
};
