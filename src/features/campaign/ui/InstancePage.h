#pragma once

#include <array>

#include "toolkit/Screen.h"

class InstanceItem;

/// One page of the map: six dungeon tiles that fit together like a mosaic.
class InstancePage : public Panel {
public:
    static constexpr int kTileCount = 6;

    static InstancePage* create() { return engine::make<InstancePage>(); }
    /// The screen below its tabs.
    static Size pageSize();

    InstancePage();

    /// Numbers the tiles from this dungeon on.
    void instanceIdStart(int firstNumber);
    /// One of four arrangements, from 0.
    void SetPageType(int type);
    const std::array<InstanceItem*, kTileCount>& getItem() const { return m_tiles; }

private:
    std::array<InstanceItem*, kTileCount> m_tiles{};
};
