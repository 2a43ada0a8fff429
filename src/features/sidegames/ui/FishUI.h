#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "data/items/PropMes.h"
#include "toolkit/Screen.h"

class AvatarBase;
class FishingPosition;
class TavernCheckUserInfo;
class VNPageView;

/// The fishing lake: a long shore with fifteen seats, the figures of those who fish and those who watch, the rod in
/// hand and a bag of rods that slides up from below.
class FishUI : public Screen {
public:
    static constexpr int kSeats = 15;

    static FishUI* create() { return engine::make<FishUI>(); }
    FishUI();
    ~FishUI() override;

    /// The pond's place is kept for the next screen of the same role; another role starts at its first seats.
    static void forgetSavedScroll() { s_savedScrollOffset = {}; }

protected:
    void onEnterFinished() override;
    void onExitStarted() override;

private:
    void buildSeats();
    void reloadFishery();
    void reloadFishingItem();
    void equipFishingItemDone();
    void reloadFishingPosition(engine::Object* change);
    void stopFishingCall(int pos);
    void showFishAward(const std::string& answer);
    void grabSeatByAvatarBtn(Widget* button);
    void showAvatarButton(Widget* button);
    void closeAvatarButton();
    void showOtherUserInfo(Widget* button);
    void scrollDisable();
    void scrollEnalbe();

    void grabFishingSeat(int pos);
    void contest(int pos);
    void leaveSeat(Widget* floor);
    void showChangeFisheryView();
    void toShop();
    void toFeedHero();
    void guideTheFirstVisit();

    // The figures
    void clearFloor();
    void placeFigure(AvatarBase* figure, Vec2 point);
    AvatarBase* seatFigure(int pos, const FishingPosition& seat);
    void showShield(int pos, const FishingPosition& seat);
    void removeFigureOf(std::uint64_t userId);
    void removeShield(int pos);
    Vec2 randomFloorPoint() const;

    // The rod bag
    void showItemBag();
    void hideItemBag();
    void reloadEquipBag();
    void pageViewChanged();
    void prevPage();
    void nextPage();
    void itemPressed(Widget* frame);

    ScrollView* m_scroll = nullptr;
    Widget* m_floor = nullptr;
    std::vector<Button*> m_seatButtons;
    std::map<std::uint64_t, RefPtr<AvatarBase>> m_figures;  // one for each player on the floor
    std::map<int, RefPtr<Node>> m_shields;                  // by seat
    std::map<int, std::uint64_t> m_seatHolders;             // the figures at the seats
    Props m_rods;
    RefPtr<VNPageView> m_bagPages;
    int m_itemsPerPage = 18;
    int m_curPage = 0;
    int m_pageCount = 1;
    WeakPtr<TavernCheckUserInfo> m_userBubble;

    static Vec2 s_savedScrollOffset;  // where the pond was, for the screen that a seat's answer builds
};
