/*
 * Declares the fragment pop-up, which keeps the rows of both tabs alive itself and lends those of
 * the current tab to the list view.
 */
#pragma once

#include "features/equipment/ui/PieceCell.h"
#include "toolkit/Screen.h"

class VNTableView;

/// The pop-up that lists the player's fragments, and exchanges complete sets.
class PieceCollectionUI : public Screen {
public:
    static PieceCollectionUI* create() { return engine::make<PieceCollectionUI>(); }
    PieceCollectionUI();
    ~PieceCollectionUI() override;

private:
    using Rows = std::vector<RefPtr<PieceCell>>;

    void startWork();
    void reloadRows();
    Rows makeRows(PieceType type);
    Rows& shownRows() { return m_tab == PieceType::Hero ? m_heroRows : m_itemRows; }
    void showTab(PieceType tab);
    void askToExchange(PieceCell* row);
    void onExchanged(engine::Object* payload);
    void close();

    PieceType m_tab = PieceType::Hero;
    Rows m_heroRows;
    Rows m_itemRows;
    RefPtr<VNTableView> m_list;
    // The row whose exchange was last asked for; holding a reference keeps it valid until the
    // result arrives, even if the rows are rebuilt.
    RefPtr<PieceCell> m_exchangingRow;
};
