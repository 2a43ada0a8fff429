#pragma once

#include "features/campaign/model/CampaignRecords.h"
#include "features/common/ui/RankingRow.h"

/// One player of the star ranking. A tap on the head opens their profile.
class TopStarRankCell : public RankingRow {
public:
    static TopStarRankCell* create() { return engine::make<TopStarRankCell>(); }
    static TopStarRankCell* create(const TopStarRankUser& user);
    TopStarRankCell() { stopHiding(); }

    void initWithTopStarRankUser(const TopStarRankUser& user);
};

/// The players with the most stars, and where the player stands.
class TopStarRankPanel : public View<Widget> {
public:
    static TopStarRankPanel* create() { return engine::make<TopStarRankPanel>(); }
    TopStarRankPanel();

    void addRankList(const TopStarRankStruct& ranking);
};
