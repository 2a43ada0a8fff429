#pragma once

#include <vector>

#include "toolkit/Screen.h"

class ShopItemFrame;
struct ChargeConfig;

// The recharge pop-up: the diamond packs and the month card, the way to the next VIP level, and that level's gifts.
class ShopChargeUI : public Screen {
public:
    static ShopChargeUI* create();
    ShopChargeUI();
    ~ShopChargeUI() override;

    // Whether any pack still has its first-purchase bonus.
    static bool hasTripledPack();

private:
    void startWork();
    void addPackCells();
    Panel* makePackCell(const ChargeConfig& pack, int row);
    void refreshCells();
    void charge(const ChargeConfig& pack);
    void showLoading();
    void hideLoading();
    void close();

    // The VIP board (ShopChargeUIVip.cpp)
    void reloadVipViewWithProgressBar(int level, bool setBar);
    void chargeDone(int levelsGained);
    void progressFullCall(int laps);
    void progressFinishCall();
    void showNextGifts();
    void vipAwardUpdate(int level);
    Skeleton* getVipBgAni();

    std::vector<Panel*> m_packCells;  // in the order of the charge table
    Layout* m_paymentRing = nullptr;
    int m_vipLevelBeforeCharge = 0;
    std::vector<ShopItemFrame*> m_rewardFrames;
    std::vector<Skeleton*> m_boardAnimations;
};
