#pragma once

#include <cstdint>

#include "features/campaign/model/CampaignRecords.h"
#include "toolkit/Screen.h"

/// One player of the star ranking. A tap on the head opens their profile.
class TopStarRankCell : public View<Widget> {
public:
    static TopStarRankCell* create() { return engine::make<TopStarRankCell>(); }
    static TopStarRankCell* create(const TopStarRankUser& user);
    TopStarRankCell();

    void initWithTopStarRankUser(const TopStarRankUser& user);

private:
    void showRank(int rank);
    void showHead(const json::Value& avatar);
    void showProfile() const;

    std::uint64_t m_userId = 0;
};

/// The players with the most stars, and where the player stands.
class TopStarRankPanel : public View<Widget> {
public:
    static TopStarRankPanel* create() { return engine::make<TopStarRankPanel>(); }
    TopStarRankPanel();

    void addRankList(const TopStarRankStruct& ranking);
};
