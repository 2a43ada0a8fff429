#pragma once

#include <cstdint>
#include <vector>

#include "features/shop/model/StoreType.h"
#include "toolkit/Screen.h"

class MysteryCell;
class ShopItem;
class ShopItemFrame;

// The shop's four tabs: the card draw, the normal store's shelves, and the two mystery stores.
class ShopUI : public Screen {
public:
    static ShopUI* create(StoreType store);
    explicit ShopUI(StoreType store);
    ~ShopUI() override;

private:
    static constexpr int kNotCounting = -1;

    void observeEvents();
    void startWork();
    void shopButtonPressed(const std::string& tab);
    void resetTabs();
    void chooseStore(const std::string& tab);
    void showPanels();
    void hideTopBarCall();
    void showTopBarCall();
    void refreshWealth();
    void reloadShopView();
    void buyItemDone();
    void notEnoughJadeCall();
    void gotoExtractCard();
    void gotoAnalyzeJadeUI();
    void checkUnlockState();
    void close();

    // The normal store (ShopUINormal.cpp)
    void createNewPage();
    void removePages();
    void fillNormalStore();
    void addMissingPages();
    void placeOffers();
    void refreshCurrentShop();
    void turnPage(int step, const char* sound);
    void pageViewChanged();
    void clearDetails();
    void itemPressed(ShopItemFrame* frame);
    void select(ShopItemFrame* frame);
    void showBuyButton(const ShopItem& offer);
    void normalPurchaseDone();

    // The mystery stores (ShopUIMystery.cpp)
    void clearMysteryCells();
    void fillMysteryStore();
    void mysteryPurchaseDone();
    void refresh();
    void passTime();

    StoreType m_storeType;
    RefPtr<Widget> m_cardDraw;

    RefPtr<PageView> m_pageView;
    std::vector<ShopItemFrame*> m_itemFrames;  // of every page, by place
    ShopItemFrame* m_selectedFrame = nullptr;
    int m_currentPage = 0;
    Button* m_buyButton = nullptr;

    std::vector<RefPtr<MysteryCell>> m_mysteryCells;
    int m_freezeTime = kNotCounting;  // seconds until the open mystery store restocks
    std::int64_t m_restocksAt = 0;    // then, on monotonicNowTime()
    bool m_counting = false;
};
