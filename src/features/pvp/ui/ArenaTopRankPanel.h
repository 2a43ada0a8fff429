#pragma once

#include "features/common/ui/RankingRow.h"
#include "features/pvp/model/PVPUser.h"
#include "features/pvp/ui/ArenaSlidingPanel.h"

/// One of the arena's best twenty, with what beating them pays and when they were last in. Without a player it is a
/// place still free.
class TopRankCell : public RankingRow {
public:
    static constexpr const char* kLayout = "res/Module/SinglePVPModule/SinglePVP_5.ExportJson";

    static TopRankCell* create() { return engine::make<TopRankCell>(); }
    /// A rank of -1 takes the player's own.
    static TopRankCell* create(const PVPUser* user, int rank);
    TopRankCell();

    void initWithPvpUser(const PVPUser* user, int rank);

private:
    /// A tap on the head: the player's profile, unless the place is still free.
    void CallbackShowDetailInfo() const;
};

/// The arena's top twenty.
class TopRankPanel : public ArenaSlidingPanel {
public:
    static TopRankPanel* create() { return engine::make<TopRankPanel>(); }
    TopRankPanel();

    void addRankList(const PVPUsers& list);
};
