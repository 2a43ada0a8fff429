#pragma once

#include <map>
#include <vector>

#include "features/heroes/model/ExtractCardModule.h"
#include "toolkit/Screen.h"

class VNTimerLabel;

/// The three altars where cards are drawn, and the show of what a draw gave. The shop embeds it in its first tab.
class ExtractCardUI : public Panel {
public:
    enum class CallType : int { None = 0, Sword = 1, Single = 3, Ten = 4 };

    static ExtractCardUI* create();
    /// In a layer of its own, as a module's screen.
    static Screen* createScreen();
    ExtractCardUI();

private:
    /// The widgets on the banner of a diamond altar.
    struct Banner;
    struct Countdown {
        VNTimerLabel* timer = nullptr;
        bool ranOut = false;
    };

    static const std::vector<Banner>& banners();

    void bindButtons();
    void addCountdown(const Banner& banner);
    void showWealth();
    void showTenDrawPromise();
    void showTerms();
    void showFree(const Banner& banner, bool free);

    void chooseAltar(Widget* button, Altar altar);
    void openWindow(const Widget* source);
    void closeWindow();
    int priceOf(CallType type) const;
    void drawCards(CallType type);
    bool canAfford(CallType type) const;

    // The result (ExtractCardUIResult.cpp)
    void openResultPanel(CallType type);
    void closeResultPanel();
    void drawAgain();
    void clearTable();
    void removeBoxes();
    void onCardsDrawn();
    void dealItems();
    void dealNextHero();
    void deal(Widget* card, const std::string& name, Color3 colour, float wait);
    void presentHero(int heroId);
    void announceHero(int heroId);
    void closeHeroPanel();

    Widget* m_root = nullptr;
    std::map<Altar, Countdown> m_countdowns;
    Altar m_openAltar = Altar::Legendary;
    CallType m_callType = CallType::None;  // of the result panel; None while that is closed
    bool m_idle = true;                    // no result is being shown
    int m_cardCount = 0;
    std::size_t m_heroIndex = 0;
    std::vector<RefPtr<Node>> m_boxes;
};
