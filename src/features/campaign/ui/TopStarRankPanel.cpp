/*
 * Fills the star ranking: the player's own rank and stars, then one row for each listed user. The
 * panel loads its layout when built, and addRankList makes the cells and stacks them from the top
 * down.
 */
#include "features/campaign/ui/TopStarRankPanel.h"

#include <algorithm>

#include "data/tables/LocalizedStrings.h"
#include "features/home/model/AvatarLook.h"

namespace {

constexpr int kLastShownRank = 30;
constexpr Size kRowSize{500, 140};

}  // namespace

TopStarRankCell* TopStarRankCell::create(const TopStarRankUser& user) {
    auto* cell = create();
    cell->initWithTopStarRankUser(user);
    return cell;
}

void TopStarRankCell::initWithTopStarRankUser(const TopStarRankUser& user) {
    showRank(user.Ranking);
    showName(user.NickName, user.Level);
    // A figure of neither sex has no head to show, and no profile to open.
    if (const int sex = AvatarLook::fromJson(user.UserAvatar).sex; sex == 0 || sex == 1) showHead(user.UserAvatar);
    setText("starnum", user.StarCount);
}

TopStarRankPanel::TopStarRankPanel() {
    addLayout("res/Module/WorldMap/WorldMap_4_0.ExportJson");
}

void TopStarRankPanel::addRankList(const TopStarRankStruct& ranking) {
    // Rank 30 is printed as a number; from 31 on a text takes its place.
    setText("myrankvalue",
            ranking.MyRank <= kLastShownRank ? std::to_string(ranking.MyRank) : localized("topstar_norank"));
    setText("mystarnum", ranking.MyStarCount);

    auto* list = find<ScrollView>("ranklist");
    // The content is at least 640 high, or 840 on a tall display, so that a short list starts at
    // the top. Four rows need only 560: with 640 they sit at 500, 360, 220 and 80.
    float y = std::max(kRowSize.height * ranking.TopStarList.size(), isTallDisplay() ? 840.f : 640.f);
    list->setInnerSize({kRowSize.width, y});
    for (const TopStarRankUser& user : ranking.TopStarList) {
        auto* row = TopStarRankCell::create(user);
        row->setPosition({10, y -= kRowSize.height});
        list->addChild(row);
    }
    list->scrollToTop(0.1f, ScrollView::Pace::Steady);
}
