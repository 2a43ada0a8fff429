#pragma once

#include <array>

#include "features/heroes/model/LinkHero.h"
#include "toolkit/Screen.h"

class HeroLinkSkilPopView;
class HeroSelectPanel;

namespace vorn {
class VNPanelPolygon;
}

/// The screen on which resting heroes are linked to those who fight: two link places for each place in the line-up,
/// each for the one hero whom the fighter's link record names.
class HeroLinkUI : public Screen {
public:
    static HeroLinkUI* create();
    HeroLinkUI();
    ~HeroLinkUI() override;

private:
    /// What one link place shows.
    struct Place {
        Widget* add = nullptr;
        Widget* lock = nullptr;
        Skeleton* lightning = nullptr;
        vorn::VNPanelPolygon* window = nullptr;
        ImageView* heroImage = nullptr;
        int wantedId = 0;  // 0 while the place is locked
    };

    void startWork();
    void makePlace(int linkPos);
    void lockOrShow(int linkPos);
    void stoneAnimation();
    void reloadView();
    void reloadPlace(int linkPos);
    void reloadInfo();

    void showHeroSelectPanel(int linkPos);
    bool heroSelectPanelSelectHero(Hero* hero);
    void showConfirm(bool unlinks);
    void linkBtnClick();
    void heroSelectPanelHide();
    void linkSuccessCall(bool emptied);
    void back();

    std::array<Place, LinkHero::kSlots> m_places;
    Widget* m_content = nullptr;
    Widget* m_stone = nullptr;
    Vec2 m_stoneHome;

    RefPtr<HeroLinkSkilPopView> m_skillPopup;
    RefPtr<HeroSelectPanel> m_picker;
    Button* m_confirm = nullptr;
    int m_linkPos = 0;
};
