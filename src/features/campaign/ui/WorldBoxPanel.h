#pragma once

#include "toolkit/Screen.h"

/// Shows what a star chest holds. It only asks for the chest; the mission screen closes it once that is given.
class WorldBoxPanel : public Screen {
public:
    enum class State : int { Locked = 0, Claimable = 1, Received = 2 };

    static WorldBoxPanel* create() { return engine::make<WorldBoxPanel>(); }
    WorldBoxPanel();

    void setState(State state);
    int getBoxType() const { return m_boxType; }
    void setBoxType(int chest) { m_boxType = chest; }
    void addEquipList(int dropListId);
    void setStarNum(int stars) { setText("descrip/num", stars); }

private:
    int m_boxType = 0;
};
