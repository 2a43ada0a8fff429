#pragma once

#include "features/pvp/model/PVPUser.h"
#include "toolkit/Screen.h"

/// One place of the match board: a rival's card, grey once beaten, or a stone slab when the place is empty. Its tag
/// is the rival's position, which a challenge sends.
class CMatchCell : public Panel {
public:
    /// The rival may be null.
    static CMatchCell* create(const PVPUser* opponent);
    CMatchCell();

protected:
    void update(float seconds) override;

private:
    void fill(const PVPUser* opponent);
    void showCard(const std::string& cardImage, Vec2 headPoint, bool beaten);
    void challenge();
};
