#pragma once

#include "features/pvp/model/SinglePVPModule.h"
#include "toolkit/Screen.h"

namespace engine {
class ProgressTimer;
struct Acceleration;
}  // namespace engine

/// The graded arena. A tap or a shake finds three rivals, who fly in as cards and settle into the challenge panel's
/// slots. After each battle the result icon pops in and the screen decides what follows: the next rival, a promotion
/// series, its end, the three-wins celebration or a new search.
class ArenaUI : public Screen {
public:
    static ArenaUI* create();
    ArenaUI();
    ~ArenaUI() override;

protected:
    void onEnter() override;
    void onEnterFinished() override;
    void onAcceleration(const engine::Acceleration& sample) override;

private:
    void setUpWidgets();
    void setUpCreditBar();
    void addMatchEvent();
    void disarm();

    // Searching and showing.
    void CallbackStartMatching();
    void CallbackShowingMatched();
    void flyIn(Widget* card, int index);
    void CallbackFadeToBottom(Widget* card);
    void showResultIcon(int slot);

    // The chosen rival.
    PVPUser* selected() const;
    void SplitOutNextHero();
    void showSelectedEnemy();
    void changeShowingEnemyState();
    void reActivePlayerBtn(bool clear);
    void CallbackchangePlayer(int index);
    void showMatchedDetailInfo(bool slide);
    void showSelectPlayerHero(bool slide);
    void CallbackshowReRock();
    void showReRock(bool shown);
    void hideReRock();
    void hideChallengePanel();
    void CallbackchallengeEnemy();
    void CallbackshowPlayerDetail();

    // After a battle.
    void showPlayer();
    void checkStatus();
    void showUpgradeAnimation(ArenaGrade grade);

    void showPromotionStatus(bool on);
    void CallbackReRock();
    void CallbackcloseReturnRock();
    void showSelfInfo();
    void progressLight();

    void CallbackShowTop20Rank();
    void CallbackShowExchangeAward();
    void CallbackHelpBtn();
    void CallbackTop20Btn();
    void CallbackExchangeBtn();
    void CallbackCloseBtn();
    void CallbackPlayFindFriendSearch();
    void CallbackFindFriendSearch();
    void CallbackClearEarth();
    void CallbackCellFadeOut(Widget* card);
    void CallbackRefreshNowHero();
    static void CallbackplayArmature(Skeleton* effect);
    void CallbackrmFromParent(Screen* layer);

    unsigned m_backgroundLoop = kNoLoop;
    bool m_firstEntry = true;
    int m_selected = 0;
    bool m_refresh = false;
    RefPtr<Skeleton> m_searchFigure;
    RefPtr<Skeleton> m_flame;
    RefPtr<ImageView> m_caption;
    RefPtr<engine::ProgressTimer> m_creditBar;
    RefPtr<Skeleton> m_barLight;

    static constexpr unsigned kNoLoop = static_cast<unsigned>(-1);
};
