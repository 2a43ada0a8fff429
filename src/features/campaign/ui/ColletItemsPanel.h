#pragma once

#include <array>

#include "features/campaign/model/StageSlot.h"
#include "toolkit/Screen.h"

class HexWidgetUI;

/// Deals a won battle's drops as cards for the player to turn over, and then flies the battle's star to its place.
class ColletItemsPanel : public Panel {
public:
    static constexpr int kMostCards = 14;

    static ColletItemsPanel* create() { return engine::make<ColletItemsPanel>(); }
    ColletItemsPanel();

    /// Event::DropsCollected follows the last card, or comes at once when there are no drops.
    void collectStart(const StageSlots& drops);

    const std::array<Widget*, kMostCards>& getItemList() const { return m_holders; }

private:
    void flyCardsOut();
    HexWidgetUI* dealCard(int index, bool isLast);
    void startRelicTreasureGuide();
    void refreshRelicTreasureGuide();
    void CallbackClickOne(engine::Object* card);

    void CallbackUnlockStar(int difficulty);
    void CallbackGetStarFinish();

    StageSlots m_drops;
    std::array<Widget*, kMostCards> m_holders{};
    ImageView* m_findImage = nullptr;
    std::vector<RefPtr<HexWidgetUI>> m_openCards;  // not yet taken, in the order dealt
    Widget* m_flyingStar = nullptr;
};
