#pragma once

#include "toolkit/Ui.h"

enum class VNScrollDirection : int { Vertical = 0, Horizontal = 1 };

/// A scrolling list of ready-made cells of one size, each placed by its lower-left corner. The cells slide in one
/// after another, and the list cannot be dragged until they have arrived.
class VNTableView : public ScrollView {
public:
    using Cells = std::vector<RefPtr<Widget>>;

    /// `cells` is any list of widgets. The gaps come after the last cell (in a vertical list only) and before the
    /// first.
    template <class List = Cells>
    static VNTableView* create(const List& cells, Size viewSize, float cellExtent, float endGap = 0,
                               VNScrollDirection direction = VNScrollDirection::Vertical, float startGap = 0) {
        return engine::make<VNTableView>(Cells(std::begin(cells), std::end(cells)), viewSize, cellExtent, endGap,
                                         direction, startGap);
    }

    VNTableView(Cells cells, Size viewSize, float cellExtent, float endGap, VNScrollDirection direction,
                float startGap);

    const Cells& cells() const { return m_cells; }

    /// Runs the entry animation again.
    void showList();
    /// Slides the cells in view out to the left, and returns the seconds that this takes.
    float removeFromLeft();
    /// The other cells close the gap.
    void deleteCellWithAnimation(Widget* cell, bool animate);
    /// Cells that are not cleaned up keep their actions and timers, for use in another list.
    void removeFromParentCleanupSelfAndCleanupCells(bool cleanUpSelf, bool cleanUpCells);

protected:
    void update(float seconds) override;

private:
    bool isVertical() const { return direction() == Direction::Vertical; }
    Size contentSize() const;
    Vec2 placeOf(std::size_t index) const;
    void shrinkByOneCell();

    Cells m_cells;
    float m_cellExtent;
    float m_startGap;
    float m_endGap;
};
