/*
 * Draws the charge ranking screen from two JSON texts: a description of prizes and packs, and a
 * state with the player's standing. The constructor lays out the description once, then passes the
 * state to reloadWithString(), which runs again whenever ChargeActivityLoaded brings a new one. A
 * completed charge asks for a fresh state, while the answer to an exchange goes only to
 * showCredits().
 */
#include "features/shop/ui/ChargeActivityUI.h"

#include <array>
#include <cmath>

#include "base/Answer.h"
#include "base/Look.h"
#include "base/VNAnalyze.h"
#include "data/tables/LocalizedStrings.h"
#include "features/shop/model/ActivitieRewardModule.h"
#include "features/shop/ui/PromisedReward.h"
#include "features/shop/ui/ShopChargeUI.h"

namespace {

// Heights of the prize rows in awardsPanel, the first tier on top. The length of this array also
// sets how many tiers showInformation() reads.
constexpr std::array kTierY{299.f, 175.f, 53.f};
constexpr float kFirstPrizeX = 45;
constexpr float kPrizePitch = 81;
constexpr float kPrizeNameDrop = 42;
constexpr float kPrizeNameWidth = 80;
constexpr float kPrizeHeadScale = 0.45f;

constexpr int kPacks = 3;
constexpr int kUnranked = -1;
constexpr unsigned kMinute = 60;
constexpr unsigned kHour = 60 * kMinute;

constexpr float kRowPitch = 44;
constexpr float kLeaderHeight = 70;
constexpr float kFootHeight = 34;
constexpr float kRankScale = 0.75f;

constexpr Vec2 kLeft{0, 0.5f};
constexpr Color3 kBlack{0, 0, 0};
constexpr Color3 kTimeOverColour{217, 42, 42};
constexpr Color3 kLeaderColour{93, 207, 45};

// Heroes come first, then items, then chips, each group in the order of its JSON list. A hero
// counts as one; the others take their number from overlap_count.
std::vector<PromisedReward> prizesOf(const json::Value& award) {
    std::vector<PromisedReward> prizes;
    for (const auto& hero : json::elements(award, "hero")) prizes.push_back({json::getInt(hero, "pro_id"), 1, true});
    for (const char* kind : {"item", "chip"}) {
        for (const auto& item : json::elements(award, kind)) {
            prizes.push_back({json::getInt(item, "id"), json::getInt(item, "overlap_count")});
        }
    }
    return prizes;
}

Widget* tappableIcon(const PromisedReward& reward) {
    Widget* icon = reward.makeIcon(kPrizeHeadScale);
    icon->setTag(reward.id);
    // The handler keeps its own copy, since the caller's reward is gone by the time of a tap.
    bindTap(icon, [reward] { reward.showInfo(); });
    return icon;
}

// The parts are anchored at their left middle, so y is the middle of the row, not its lower edge.
void addRankRow(ScrollView* list, const ChargeUser& user, float y) {
    addAt(list, ImageView::create("common_no.png"), {5, y}, kLeft)->setScale(kRankScale);
    auto* rank =
        DigitLabel::create("res/Module/SinglePVPModule/arean_rankNum.png", {28, 28}, std::to_string(user.m_rank));
    addAt(list, rank, {45, y}, kLeft)->setScale(kRankScale);
    addAt(list, Label::create(user.m_nickName, 18, "plain"), {88, y}, kLeft)->setColor(kBlack);
}

void addLeaderCredits(ScrollView* list, const ChargeUser& leader, Vec2 position) {
    const std::string text = formatText("%u%s", leader.m_chargedDiamonds, localized("ActivitieCharge_credits"));
    Label* credits = addAt(list, Label::create(text, 26), position);
    credits->setColor(kLeaderColour);
    OutlineLabel(credits, kBlack, 1);
}

}  // namespace

// The record counts rankings from 0, m_rank from 1. The sum is made in 64 bits, so even the
// largest int does not overflow.
ChargeUser ChargeUser::create(const json::Value& record) {
    return {json::getString(record, "nick_name"), json::getUInt(record, "charged_diamonds"),
            std::int64_t{json::getInt(record, "ranking")} + 1};
}

ChargeActivityUI* ChargeActivityUI::create(const std::string& stateText) {
    return engine::make<ChargeActivityUI>(stateText);
}

ChargeActivityUI::ChargeActivityUI(const std::string& stateText) {
    useResource("res/Module/NewServerChargeActivity/NewServerChargeActivity0.plist");
    observe(Event::ChargeActivityLoaded, [this](auto* payload) { reloadWithString(payloadText(payload)); });
    observe(Event::ChargeCompleted, [] { activities().getChargeActivityState(false); });
    observe(Event::ChargeAwardExchanged, [this](auto* payload) { exchangeCall(payload); });
    observe(Event::ClosePopups, [this] { closePopup(this); });
    VNAnalyze::event("kaifudazengsong");

    addLayout("res/Module/NewServerChargeActivity/NewServerChargeActivity_1.ExportJson");
    onTap("closeBtn", [this] { closePopup(this); });
    onTap("chargeBtn", [] { openPopup(ShopChargeUI::create()); });
    // If the description cannot be parsed, titles, prizes and packs stay as the layout has them,
    // and the state is still shown.
    if (const auto information = json::parse(activities().getChargeActivetyInfoStr())) showInformation(*information);
    reloadWithString(stateText);
}

void ChargeActivityUI::showInformation(const json::Value& information) {
    setImage("titleImage", json::getString(information, "title_res"));
    setText("topLabel", json::getString(information, "top_title"));
    setText("botLabel", json::getString(information, "bottom_title"));
    for (int tier = 0; tier < std::ssize(kTierY); ++tier) {
        showTier(tier, json::at(json::member(information, "cr_info"), tier));
    }
    for (int pack = 0; pack < kPacks; ++pack)
        showPack(pack, json::at(json::member(information, "exchange_pack"), pack));
}

void ChargeActivityUI::showTier(int index, const json::Value& tier) {
    const int first = json::getInt(tier, "level_lower_bound");
    const int last = json::getInt(tier, "level_upper_bound");
    // A tier of one rank shows a single number: bounds 1 and 1 give "1", bounds 2 and 5 give
    // "2~5".
    const Widget* ranks = setText(formatText("awardTitle%d_numLabel", index + 1),
                                  first == last ? std::to_string(first) : formatText("%d~%d", first, last));
    // The text behind the ranks starts 3 units after their right end. The width depends on the
    // text just set, so this has to follow setText().
    find(formatText("awardTitle%d_afterText", index + 1))
        ->setPosition(ranks->position() + Vec2{ranks->size().width + 3, 0});

    Widget* panel = find("awardsPanel");
    // Prizes run to the right in steps of 81, at x 45, 126, 207 and so on; each name sits 42 below
    // its icon and is shrunk to 80, which keeps neighbours apart.
    Vec2 place{kFirstPrizeX, kTierY[index]};
    for (const PromisedReward& prize : prizesOf(json::member(tier, "award"))) {
        addAt(panel, tappableIcon(prize), place);
        shrinkToWidth(addAt(panel, Label::create(prize.name(), 14), place - Vec2{0, kPrizeNameDrop}), kPrizeNameWidth);
        place.x += kPrizePitch;
    }
}

void ChargeActivityUI::showPack(int index, const json::Value& pack) {
    const PromisedReward item{json::getInt(pack, "item_id")};
    find(formatText("exchangeIcon_%d", index))->addChild(tappableIcon(item));
    setText(formatText("exchangeName_%d", index),
            formatText("%s(%d%s)", item.name(), json::getInt(pack, "credit_required"),
                       localized("ActivitieCharge_credits")));
    // One index serves the widget names, the tag and the exchange request. It counts from 0, while
    // the tier labels above count from 1.
    onTap(formatText("exchangeBtn_%d", index), [index] {
        activities().exchangeChargeActivityAward(index);
    })->setTag(index);
}

void ChargeActivityUI::reloadWithString(const std::string& stateText) {
    const auto state = json::parse(stateText);
    // A text that is not JSON leaves the screen as it was.
    if (!state) return;

    // The value -1 means unranked; the others count from 0, so 0 is shown as 1. The 64-bit type
    // keeps the + 1 from overflowing.
    const std::int64_t ranking = json::getInt(*state, "ranking");
    showTimeLeft(json::getUInt(*state, "remain_time"));
    setText("totalCreditsLabel", json::getUInt(*state, "charged_diamonds"));
    setText("rankLabel", ranking == kUnranked ? localized("ActivitieCharge_noRank") : std::to_string(ranking + 1));
    showCredits(*state);

    std::vector<ChargeUser> users;
    for (const auto& record : json::elements(*state, "charge_user")) users.push_back(ChargeUser::create(record));
    showRanking(users);
}

// Seconds are dropped, and hours are left out below one hour: 7500 gives 2 hours and 5 minutes,
// 3599 gives 59 minutes. Less than a full minute already counts as over.
void ChargeActivityUI::showTimeLeft(unsigned seconds) {
    if (seconds < kMinute) {
        setText("timerLabel", localized("ActivitieCharge_timeOver"), kTimeOverColour);
        return;
    }
    const std::string hours = seconds < kHour ? "" : formatText("%d%s", seconds / kHour, localized("hour"));
    setText("timerLabel", hours + formatText("%d%s", seconds % kHour / kMinute, localized("minute")));
}

void ChargeActivityUI::exchangeCall(const engine::Object* payload) {
    if (const auto answer = payloadJson(payload)) showCredits(*answer);
}

// Takes both the full state and the answer to an exchange. If avail_credits is missing, the label
// keeps its last number. A zero in avail_change_times disables the button of the last pack.
void ChargeActivityUI::showCredits(const json::Value& answer) {
    if (json::has(answer, "avail_credits")) setText("remainCreditsLabel", json::getUInt(answer, "avail_credits"));
    if (json::getUInt(answer, "avail_change_times") == 0) setUsable("exchangeBtn_2", false);
}

void ChargeActivityUI::showRanking(const std::vector<ChargeUser>& users) {
    auto* list = find<ScrollView>("rankListScrollView");
    const float width = list->size().width;
    // Converted before the subtraction: in unsigned arithmetic an empty list would wrap to a huge
    // number instead of -1.
    const float followers = static_cast<float>(users.size()) - 1;
    list->removeAllChildren();
    // The leader takes 70, each follower 44 and the foot 34, so five users need 4 * 44 + 70 + 34 =
    // 280. An empty list is set to 0 explicitly, as its follower count is -1.
    list->setInnerSize({width, users.empty() ? 0 : followers * kRowPitch + kLeaderHeight + kFootHeight});
    list->scrollToTop();
    if (users.empty()) return;

    // Rows are placed downwards from the height the view reports, which need not be the height
    // requested above.
    const float top = list->innerSize().height;
    addRankRow(list, users.front(), std::trunc(top - 25));
    addLeaderCredits(list, users.front(), {width / 2, top - 50});

    // With a top of 280 the first follower's middle lies at 280 - 70 - 22 = 188 and the next at
    // 144. Each separator is half a pitch above its row, so the first one, at 210, divides the
    // leader from the rest.
    float y = std::trunc(top - kLeaderHeight - kRowPitch / 2);
    for (auto user = users.begin() + 1; user != users.end(); ++user, y -= kRowPitch) {
        addAt(list, ImageView::createNinePatch("NewServerCharge_listSepLine.png", {206, 2}),
              {width / 2, y + kRowPitch / 2});
        addRankRow(list, *user, y);
    }
}
