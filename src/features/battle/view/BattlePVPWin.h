#pragma once

#include "toolkit/Screen.h"

/// The battle type of a match, which costs the player nothing.
constexpr int kMatchBattleType = 1;

/// The panel after a win over another player: what it brought, and three cards of which the player turns one.
/// The server has chosen the prize already; the game mode has put it, and the two that were missed, into UserInfo.
class BattlePVPWin : public Screen {
public:
    static BattlePVPWin* create();

    BattlePVPWin();

    /// Without a handler, closing removes the panel.
    void addCloseEvent(Callback<BattlePVPWin*> handler) { m_onClose = std::move(handler); }
    static void cardBgOver(Widget* back) { back->setVisible(true); }

private:
    void showWinner();
    void showReportButton();
    void showGains();
    void dealCards();
    static void showSurprises();

    void cardTouch(Widget* card);
    void awardCall();
    void showPrize(Widget* back);
    static Widget* getGetAward(bool withBase);
    void overTrunOneCard(int index, float wait);
    void slidePlunderIn();
    void showGetProps();
    void closeGetPropsBtnCall();
    void hidePlunder();
    void reportBtnCall();
    void close();

    Callback<BattlePVPWin*> m_onClose;
    Widget* m_rootWidget = nullptr;
    Widget* m_touchedCard = nullptr;
    bool m_isTurned = false;
    int m_chosenIndex = 0;  ///< 1 to 3
};
