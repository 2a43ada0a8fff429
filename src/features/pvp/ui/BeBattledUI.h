#pragma once

#include <cstdint>
#include <string>

#include "toolkit/Screen.h"

/// One attack on the player: who it was, and buttons to watch it again, take revenge or write to them.
class BeBattledCell : public Panel {
public:
    static BeBattledCell* create() { return engine::make<BeBattledCell>(); }
    BeBattledCell();

    /// The slot of the battle module's ring of attacks.
    void setInfo(int index);

private:
    void showHaveRevengeCall();
    void playAvenged();

    int m_index = 0;
    std::uint64_t m_userId = 0;
    std::string m_nickName;
};

/// The last attacks on the player, in the order of the battle module's slots.
class BeBattledUI : public Screen {
public:
    static BeBattledUI* create() { return engine::make<BeBattledUI>(); }
    BeBattledUI();

private:
    void close();
};
