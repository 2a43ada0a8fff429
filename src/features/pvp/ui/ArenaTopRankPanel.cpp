/*
 * Fills a sliding panel with rows stacked from the top of a scroll view: the listed players first,
 * then placeholders when fewer than three are listed. Both kinds of row pass through
 * initWithPvpUser, where a null user selects the placeholder look.
 */
#include "features/pvp/ui/ArenaTopRankPanel.h"

#include <algorithm>
#include <ctime>

#include "base/Format.h"
#include "base/Look.h"
#include "base/TextColour.h"
#include "data/tables/LocalizedStrings.h"

namespace {

constexpr float kRowPitch = 140;
constexpr float kLeastInnerHeight = 605;
constexpr float kInnerWidth = 500;
constexpr float kRowX = 12;
constexpr int kLeastRows = 3;
constexpr Vec2 kTimeBelowName{0, -32};
constexpr Color3 kTimeColour{0, 255, 0};

}  // namespace

TopRankCell* TopRankCell::create(const PVPUser* user, int rank) {
    auto* cell = create();
    cell->initWithPvpUser(user, rank);
    return cell;
}

TopRankCell::TopRankCell() : RankingRow(kLayout, "noLabel") {
    setLowerMargin(1);
}

void TopRankCell::initWithPvpUser(const PVPUser* user, int rank) {
    if (user) {
        showName(user->getName(), user->getLevel());
    } else {
        setVisible("level", false);
        setVisible("LV", false);
        auto* waiting = ImageView::create("arean_waitingforyou.png");
        waiting->setAnchor({0, 0.5f});
        setText("name", "")->addChild(waiting);
    }
    // With a player the passed rank is ignored; a free place has nothing else to show, so its rank
    // must be a real one.
    showRank(user ? user->getRank() : rank);

    if (user) {
        showHead(user->getUserAvatar(), user->getUserId());
        onTap("head", [this] { CallbackShowDetailInfo(); });
    } else {
        // The rank is part of the file name, so rank 2 loads "arena_unknow2.png".
        find("head")->addChild(ImageView::create(formatText("arena_unknow%d.png", rank)));
    }

    // An absent reward differs from a reward of 0, which is still shown. Each amount appears on
    // its own, but the "getaward" caption needs both: gold without prestige shows the icon and
    // number with no caption.
    const std::optional<int> gold = user ? user->getAwardGold() : std::nullopt;
    const std::optional<int> prestige = user ? user->getAwardExploit() : std::nullopt;
    setVisible(setTint("getaward", TextColour::getColour(TextColour::WHITE)), gold && prestige);
    setVisible(setImage("hb", "common_goldIcon.png"), gold.has_value());
    setVisible("hbvalue", gold.has_value());
    if (gold)
        OutlineLabel(setText("hbvalue", std::to_string(*gold), TextColour::getColour(TextColour::GREEN)), {0, 0, 0}, 1);
    setVisible(setTint("reputation", TextColour::getColour(TextColour::WHITE)), prestige.has_value());
    setVisible("repvalue", prestige.has_value());
    if (prestige)
        OutlineLabel(setText("repvalue", std::to_string(*prestige), TextColour::getColour(TextColour::GREEN)),
                     {0, 0, 0}, 1);

    // A time of 0 means that none is known, so the row ends without a time label.
    if (!user || user->getLaskEnterNbTime() == 0) return;
    const std::time_t seen = user->getLaskEnterNbTime();
    std::tm local{};
    localtime_r(&seen, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 become 2024 and 1. The localized
    // format has to take five integers in this order.
    auto* time = Label::create(formatText(localized("singlepvp_toprankTime"), local.tm_year + 1900, local.tm_mon + 1,
                                          local.tm_mday, local.tm_hour, local.tm_min),
                               18);
    time->setColor(kTimeColour);
    time->setAnchor({0, 0.5f});
    Widget* name = find("name");
    time->setPosition(name->position() + kTimeBelowName);
    // Shares the parent of the name, because the position was worked out in that parent's
    // coordinates.
    name->parent()->addChild(time);
}

void TopRankCell::CallbackShowDetailInfo() const {
    CallbackshowDetailInfo();
}

TopRankPanel::TopRankPanel()
    : ArenaSlidingPanel("res/Module/SinglePVPModule/SinglePVP_11.ExportJson", {-290, 259, -290}) {}

void TopRankPanel::addRankList(const PVPUsers& list) {
    auto* scroll = find<ScrollView>("scrollPanel");
    const auto count = static_cast<float>(list.size());
    // Rows are placed downwards from this height. Five rows need 700, with the first at y 560 and
    // the last at 0; three need just 420, so the minimum of 605 applies and the first sits at 465.
    const float height = std::max(count * kRowPitch, kLeastInnerHeight);
    scroll->setInnerSize({kInnerWidth, height});
    for (std::size_t b = 0; b < list.size(); ++b) {
        auto* row = TopRankCell::create(list[b], -1);
        row->setPosition({kRowX, height - static_cast<float>(b + 1) * kRowPitch});
        scroll->addChild(row);
    }
    // One listed player gives placeholders for ranks 2 and 3, an empty list gives all three. The
    // rank also sets the row's place, directly below the players.
    for (int rank = static_cast<int>(list.size()) + 1; list.size() <= 2 && rank <= kLeastRows; ++rank) {
        auto* row = TopRankCell::create(nullptr, rank);
        row->setPosition({kRowX, height - static_cast<float>(rank) * kRowPitch});
        scroll->addChild(row);
    }
    scroll->scrollToTop(0.1f, ScrollView::Pace::Steady);
}
