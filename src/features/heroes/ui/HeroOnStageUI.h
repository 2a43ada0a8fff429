#pragma once

#include <array>

#include "data/player/Hero.h"
#include "toolkit/Screen.h"

class HeroSelectPanel;

/// The pop-up in which the player chooses the three heroes who fight. It drops in from the top and opens itself.
class HeroOnStageUI : public Screen {
public:
    static HeroOnStageUI* create();
    HeroOnStageUI();
    ~HeroOnStageUI() override;

    /// Whether the feature rules have opened that place of the line-up.
    static bool heroOnstageUnlocked(int slot);

private:
    /// What one place of the line-up shows, inside the layout's frame.
    struct HeroOnstagePanel {
        ImageView* frame = nullptr;
        ImageView* lock = nullptr;
        Widget* heroBlock = nullptr;
        ImageView* heroImage = nullptr;
        ImageView* add = nullptr;
        ImageView* number = nullptr;
        ImageView* attributes = nullptr;
        Label* level = nullptr;
        Label* name = nullptr;
        ImageView* rating = nullptr;
        Label* power = nullptr;
        Button* change = nullptr;
    };

    void startWork();
    HeroOnstagePanel makePlace(int slot);
    void playEntrance();
    void showAnimDone();
    void checkUnlockState();
    void reloadView();
    void reloadHeroPanel(int slot, const Hero* hero);

    void showHeroSelectPanel(int slot);
    void makePicker();
    bool heroSelectPanelSelectHero(Hero* hero);
    void selectBtnClick();
    void heroSelectPanelHide();
    void heroOnstageChangedCall(int slot);
    void heroOnStageAnimDone(const Screen* celebration);
    void refreshZhandouli();
    void gotoHeroLinkUI();
    void leaveForLinks();
    void close();
    void hideAnimDone();

    std::array<HeroOnstagePanel, Hero::kStageSlots> m_places;
    Widget* m_blackBack = nullptr;
    Widget* m_board = nullptr;
    Widget* m_linkBtn = nullptr;
    float m_shownY = 0;
    float m_hiddenY = 0;
    bool m_canClose = false;
    bool m_closing = false;
    // The link button was tapped, open, during the entrance: the line-up leaves for the links once it may close.
    bool m_linksAsked = false;

    // No place is being changed until the picker first opens.
    int m_slot = -1;
    RefPtr<HeroSelectPanel> m_picker;
    Button* m_confirm = nullptr;
    RefPtr<Screen> m_celebration;
};
