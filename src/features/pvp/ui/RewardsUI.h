#pragma once

#include <vector>

#include "toolkit/Screen.h"
#include "toolkit/VNPageView.h"
#include "toolkit/VNTimerLabel.h"

/// The bounty board: a drawer from the right with the player's bounties as cards, four to a page, and the chosen
/// one's conditions, awards and clock, to start, give up or claim.
class RewardsUI : public Screen {
public:
    static RewardsUI* create();
    RewardsUI();
    ~RewardsUI() override;

    static constexpr int kCardsPerPage = 4;
    static constexpr float kHiddenX = 955;
    static constexpr float kShownX = 410;
    static constexpr float kCardStep = 108;

    int selectedIndex() const { return m_selected; }

private:
    void startWork();
    void showOrHide();
    void slideIn();
    void finishClosing();
    void getAllRewardsCall();
    void reloadAllRewards();
    void updatePageButtons();
    void turnPage(int by);
    void select(int index);
    void reloadCurrentReward();
    void showConditions();
    void showAwards();
    void tryStart();
    void receiveAwardCall(bool removed);
    void giveupCall();
    void statusUpdateCall();
    Widget* makeCard(int index);
    void selectFirst();

    Widget* m_drawer = nullptr;
    Widget* m_cover = nullptr;
    VNTimerLabel* m_timer = nullptr;
    WeakPtr<VNPageView> m_pages;
    std::vector<RefPtr<Widget>> m_cards;
    int m_selected = -1;
    bool m_opening = false;
    bool m_closing = false;
};
