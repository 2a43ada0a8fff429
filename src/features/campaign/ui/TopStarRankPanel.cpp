#include "features/campaign/ui/TopStarRankPanel.h"

#include <algorithm>

#include "base/Format.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/scene/Sprite.h"
#include "features/common/ui/Avatar.h"

namespace {

constexpr int kLastMedal = 3;
constexpr int kLastShownRank = 30;
constexpr Size kHeadSize{88, 88};
constexpr Size kRowSize{500, 140};

}  // namespace

TopStarRankCell* TopStarRankCell::create(const TopStarRankUser& user) {
    auto* cell = create();
    cell->initWithTopStarRankUser(user);
    return cell;
}

TopStarRankCell::TopStarRankCell() {
    addFixedLayout("res/Module/WorldMap/WorldMap_5.ExportJson");
}

void TopStarRankCell::initWithTopStarRankUser(const TopStarRankUser& user) {
    setText("level", user.Level);
    setText("name", user.NickName);
    setText("starnum", user.StarCount);
    showRank(user.Ranking);
    showHead(user.UserAvatar);
}

void TopStarRankCell::showRank(int rank) {
    const bool hasMedal = rank >= 1 && rank <= kLastMedal;
    setImage("background", formatText("common_no%d.png", hasMedal ? rank : kLastMedal + 1));
    setVisible("background/nolabel", !hasMedal)->setPosition({rank > 9 ? -210 : -195, -2});
    setText("background/nolabel/value", rank);
}

void TopStarRankCell::showHead(const json::Value& avatar) {
    auto* frame = Layout::create(kHeadSize);
    frame->setPosition(Vec2{} - kHeadSize.center());
    onTap("head", [this] { showProfile(); })->addChild(frame);

    if (Sprite* head = createHeadIcon(avatar, kHeadSize)) {
        frame->addChild(head);
        m_userId = json::getUInt64(avatar, "user_id");
    }
}

void TopStarRankCell::showProfile() const {
    if (m_userId == 0) return;
    // TODO(link OtherInfoUI): openPopup(OtherInfoUI::create(m_userId));
}

TopStarRankPanel::TopStarRankPanel() {
    addLayout("res/Module/WorldMap/WorldMap_4_0.ExportJson");
}

void TopStarRankPanel::addRankList(const TopStarRankStruct& ranking) {
    setText("myrankvalue",
            ranking.MyRank <= kLastShownRank ? std::to_string(ranking.MyRank) : localized("topstar_norank"));
    setText("mystarnum", ranking.MyStarCount);

    auto* list = find<ScrollView>("ranklist");
    float y = std::max(kRowSize.height * ranking.TopStarList.size(), isTallDisplay() ? 840.f : 640.f);
    list->setInnerSize({kRowSize.width, y});
    for (const TopStarRankUser& user : ranking.TopStarList) {
        auto* row = TopStarRankCell::create(user);
        row->setPosition({10, y -= kRowSize.height});
        list->addChild(row);
    }
    list->scrollToTop(0.1f, ScrollView::Pace::Steady);
}
