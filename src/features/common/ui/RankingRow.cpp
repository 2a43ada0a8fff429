/*
 * Fills the named widgets of a layout with one player's data and, on each update, works out
 * whether the row lies within its scroll view. showHead() keeps the user id that the tap handler
 * reads later, so a tap opens the profile given last.
 */
#include "features/common/ui/RankingRow.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/scene/Sprite.h"
#include "features/common/ui/Avatar.h"
#include "features/social/ui/OtherInfoUI.h"

namespace {

constexpr int kPlainBackground = 4;
constexpr Size kHeadSize{88, 88};

}  // namespace

std::string rankBackgroundName(int rank) {
    // Rank 2 gives common_no2.png and rank 7 gives common_no4.png.
    return formatText("common_no%d.png", hasMedal(rank) ? rank : kPlainBackground);
}

RankingRow::RankingRow(const std::string& layout, const std::string& placeLabel)
    : m_placeLabel("background/" + placeLabel) {
    addFixedLayout(layout);
    scheduleUpdate();
}

void RankingRow::showRank(int rank) {
    setImage("background", rankBackgroundName(rank));
    Widget* place = setVisible(find(m_placeLabel), !hasMedal(rank));
    if (hasMedal(rank)) return;

    // A number of two digits or more starts 15 units further left: -195 for 9, -210 for 10.
    place->setPosition({rank > 9 ? -210 : -195, -2});
    setText({place, "value"}, rank);
}

void RankingRow::showName(const std::string& name, int level) {
    setText("name", name);
    setText("level", level);
}

void RankingRow::showHead(const json::Value& avatar, std::uint64_t userId) {
    m_userId = userId != 0 ? userId : json::getUInt64(avatar, "user_id");

    auto* frame = Layout::create(kHeadSize);
    frame->setPosition(Vec2{} - kHeadSize.center());
    frame->addChild(createHeadIcon(avatar, kHeadSize));
    onTap("head", [this] { CallbackshowDetailInfo(); })->addChild(frame);
}

void RankingRow::hideStars() {
    setVisible("starnum", false);
    setVisible("star", false);
}

void RankingRow::CallbackshowDetailInfo() const {
    // The signed view makes ids from 2^63 upwards negative, so they are refused along with 0.
    if (static_cast<std::int64_t>(m_userId) <= 0) return;
    openPopup(OtherInfoUI::create(m_userId));
}

void RankingRow::update(float) {
    // The row is expected two levels below the scroll view; anywhere else its visibility is left
    // alone.
    const auto* list = parent() ? dynamic_cast<ScrollView*>(parent()->parent()) : nullptr;
    if (!list) return;

    const float viewHeight = list->size().height;
    const int rows = std::max(1, static_cast<int>(parent()->children().size()));
    // The height is an average over the siblings, in whole units. With an inner height of 1000, 8
    // rows and a view of 500 it is 125, and at the default margin the row shows while y is between
    // -62.5 and 562.5.
    const auto rowHeight = static_cast<float>(static_cast<int>(std::max(list->innerSize().height, viewHeight)) / rows);
    const float y = positionY() + list->innerPosition().y;
    setVisible(y <= viewHeight + rowHeight / 2 && y >= -rowHeight * m_lowerMargin);
}
