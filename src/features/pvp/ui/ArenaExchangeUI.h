#pragma once

#include "features/pvp/model/PrestigeAwardMsg.h"
#include "features/pvp/ui/ArenaSlidingPanel.h"

/// One entry of the prestige exchange. It hears every exchange, so that all cells of one award stay alike.
class CPrestigeAwardCell : public View<Layout> {
public:
    static CPrestigeAwardCell* create() { return engine::make<CPrestigeAwardCell>(); }
    /// The cell keeps its entry, which a newer list from the server may replace in the module while it is shown.
    static CPrestigeAwardCell* create(PrestigeAwardMsg* entry);
    CPrestigeAwardCell();

    void initWithPrestigeAward(PrestigeAwardMsg* entry);

private:
    bool isLocked() const;
    void updateInfo();
    void CallbackExchangeAward();
    void CallbackShowDetail();
    void CallbackExchangeFinish(int awardId);

    RefPtr<PrestigeAwardMsg> m_entry;
};

/// The prestige exchange. It opens at the last entry that the player's grade unlocks.
class ExchangeUI : public ArenaSlidingPanel {
public:
    static ExchangeUI* create() { return engine::make<ExchangeUI>(); }
    ExchangeUI();

    void addPrestigeAwardList(const PrestigeAwards& list);

protected:
    void onEnterFinished() override;

private:
    float m_scrollFraction = -1;  // of the list's height; -1 when no entry is unlocked
};
