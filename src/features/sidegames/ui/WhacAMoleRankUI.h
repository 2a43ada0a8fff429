#pragma once

#include "features/common/ui/RankingRow.h"
#include "features/sidegames/model/WhacAMoleRankUser.h"

/// One player of the whack-a-mole ranking, with the score under the name.
class WhacAMoleRankCell : public RankingRow {
public:
    static WhacAMoleRankCell* create(const WhacAMoleRankUser& user);

    void initWithUser(const WhacAMoleRankUser& user);
};

/// The best whack-a-mole players, and where the player stands. A tap anywhere closes it.
class WhacAMoleRankUI : public Screen {
public:
    static WhacAMoleRankUI* create() { return engine::make<WhacAMoleRankUI>(); }
    WhacAMoleRankUI();
};
