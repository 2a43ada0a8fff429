/*
 * Builds the whack-a-mole ranking as a scrolling list from what WhacAmoleModule holds at that
 * moment, so the ranking must have arrived before the screen is made. The rows reuse RankingRow's
 * layout and rearrange it to make room for a score.
 */
#include "features/sidegames/ui/WhacAMoleRankUI.h"

#include <algorithm>

#include "data/tables/LocalizedStrings.h"
#include "features/sidegames/model/WhacAmoleModule.h"

namespace {

constexpr int kLastShownRank = 500;
constexpr Size kRowSize{500, 140};
constexpr float kShortestList = 640;
constexpr const char* kDigits = "res/Module/WhacAMole/WhacAMoleUI_num.png";
constexpr Size kDigitCell{32, 37};

}  // namespace

WhacAMoleRankCell* WhacAMoleRankCell::create(const WhacAMoleRankUser& user) {
    auto* cell = engine::make<WhacAMoleRankCell>();
    cell->initWithUser(user);
    return cell;
}

void WhacAMoleRankCell::initWithUser(const WhacAMoleRankUser& user) {
    showRank(user.getRank());
    showName(user.getName(), user.getLevel());
    setVisible("level", false);
    setVisible("LV", false);
    Widget* name = find("name");
    // The name moves first because the badge is placed from its new position, and the score from
    // the badge; the score thus ends up 65 below the moved name.
    name->setPosition(name->position() + Vec2{25, 50});
    showHead(user.getAvatar(), user.getID());
    hideStars();

    auto* badge = ImageView::create("WhacAMoleUI_fengshu.png");
    badge->setAnchor({0, 0.5f});
    badge->setPosition(name->position() + Vec2{0, -30});
    name->parent()->addChild(badge);

    auto* score = DigitLabel::create(kDigits, kDigitCell, std::to_string(user.getScore()));
    score->setAnchor({0, 0.5f});
    score->setPosition(badge->position() + Vec2{0, -35});
    name->parent()->addChild(score);
}

WhacAMoleRankUI::WhacAMoleRankUI() {
    onTap(addLayout("res/Module/WhacAMole/WhacAMoleRankUI_1.ExportJson"), [this] { closePopup(this); });

    const auto& module = *WhacAmoleModule::getInstance();
    const int rank = module.getMyRank();
    // Rank 500 still appears as a number, 501 as the localized text.
    setText("wodepaihang/value", rank <= kLastShownRank ? std::to_string(rank) : localized("topstar_norank"));
    setText("wodefengshu/value", module.getMyScore());

    auto* list = find<ScrollView>("list");
    const auto& users = module.getRankList();
    // y begins at the top edge and drops by one row before each placement. Three players need only
    // 420, so the height stays 640 and the rows sit at 500, 360 and 220.
    float y = std::max(kRowSize.height * static_cast<float>(users.size()), kShortestList);
    list->setInnerSize({kRowSize.width, y});
    for (const WhacAMoleRankUser& user : users) {
        auto* row = WhacAMoleRankCell::create(user);
        row->setPosition({10, y -= kRowSize.height});
        list->addChild(row);
    }
    list->scrollToTop(0.1f, ScrollView::Pace::Steady);
}
