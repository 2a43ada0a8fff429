#pragma once

#include <string>

#include "features/pvp/model/PVPTavernActModule.h"
#include "toolkit/Screen.h"

// What the brawl's screens share.
namespace brawl_ui {
PVPTavernActModule& brawl();
/// Whether the player has joined today's brawl.
bool takesPart();
/// A short tip with the localised text of `key`.
void tip(const std::string& key);
}  // namespace brawl_ui

/// A competitor on today's brawl list: place, name, strength, credits, a challenge and, for the top three, a prize.
class PVPTavernActCellUI : public Panel {
public:
    static PVPTavernActCellUI* create() { return engine::make<PVPTavernActCellUI>(); }
    PVPTavernActCellUI();
    void setCellData(const BrawlUserInfo& info, bool listedToday);

protected:
    void update(float seconds) override;

private:
    void Callbackchallenge();
    std::uint64_t m_userId = 0;
};

/// A competitor on yesterday's final list.
class PVPTavernActHistoryCellUI : public Panel {
public:
    static PVPTavernActHistoryCellUI* create() { return engine::make<PVPTavernActHistoryCellUI>(); }
    PVPTavernActHistoryCellUI();
    void setCellData(const BrawlUserInfo& info);

private:
    std::uint64_t m_userId = 0;
};

/// What a prize box of the brawl holds.
class PVPTavernShowAwardUI : public Screen {
public:
    static PVPTavernShowAwardUI* create() { return engine::make<PVPTavernShowAwardUI>(); }
    PVPTavernShowAwardUI();
    void setDropList(int dropId);

protected:
    void onEnterFinished() override;

private:
    ImageView* m_background = nullptr;
    ScrollView* m_drops = nullptr;
};

/// The tavern brawl: today's ranking and yesterday's, the player's place and credits, taking part, the rob records
/// and the prize. It stays hidden until the brawl's state arrives.
class PVPTavernActUI : public Screen {
public:
    static PVPTavernActUI* create() { return engine::make<PVPTavernActUI>(); }
    PVPTavernActUI();
    ~PVPTavernActUI() override;

    static constexpr int kPageSize = 10;
    static constexpr float kRowHeight = 120;
    enum Tab : int { Today = 1, Yesterday = 3 };

protected:
    void onEnterFinished() override;

private:
    void switchMulBtn();
    void refreshData();
    void CallbackfillData();
    void CallbackExchange();
    void CallbackClose();
    void CallbackRobRecordShow();
    void CallbackExchangeSuccess();
    void CallbackregetSelfInfo();
    void CallbackcloseOnEnter(engine::Object* showSummary);
    void CallbackchangeState(Widget* tab);
    void showBottomButtons(int state);
    void fillToday();
    void fillYesterday();

    int m_tab = Today;
    int m_page = 1;
    bool m_battleEnded = false;
    bool m_showSummary = false;
    ScrollView* m_today = nullptr;
    ScrollView* m_yesterday = nullptr;
};

/// Who robbed the player of brawl credits, today (with a revenge) and yesterday.
class PVPTavernActRecoardUI : public Screen {
public:
    static PVPTavernActRecoardUI* create() { return engine::make<PVPTavernActRecoardUI>(); }
    PVPTavernActRecoardUI();

    static constexpr float kRowHeight = 140;

protected:
    void onEnterFinished() override;

private:
    void CallbackUIRefresh();
    void CallbackClose();
    void CallbackcloseOnEnter();
    void CallbackMulClick(Widget* tab);
    void showMuls();
    void showToday();
    void showYesterday();
    void showRecords(bool today);

    int m_tab = 0;
    int m_requestedTab = 1;
    bool m_closeOnShow = false;
};

/// One who robbed the player.
class PVPTavernActRecoardCellUI : public Panel {
public:
    static PVPTavernActRecoardCellUI* create() { return engine::make<PVPTavernActRecoardCellUI>(); }
    PVPTavernActRecoardCellUI();
    void setData(const BrawlUserInfo& info, bool today);

private:
    std::uint64_t m_userId = 0;
};

/// Paying to take part, plainly or with diamonds for a head start.
class TakeinUI : public Screen {
public:
    static TakeinUI* create() { return engine::make<TakeinUI>(); }
    TakeinUI();

protected:
    void onEnterFinished() override;

private:
    void CallbackTakeInSuccess();
    void CallbackChangeType();
    void CallbackRefreshUI(int page);
    void confirmTakeIn(BrawlApplyMode mode);

    int m_page = 1;
};
