/*
 * Shows two rankings in one scroll list, with a tab for each. Pressing a tab merely sends a
 * request; the tabs, the player's own place and the rows change when the matching loaded event
 * arrives, and both handlers pass through showRanking. The cells reuse the common ranking row and
 * put their own count where its star would be. The guide is hidden from construction to
 * destruction.
 */
#include "features/pvp/ui/TavernRank.h"

#include "base/Look.h"
#include "base/TextColour.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/ui/BitmapLabel.h"
#include "features/home/model/BeginnerGuideModule.h"

namespace {

constexpr Size kCountPlateSize{130, 40};
constexpr Vec2 kCountPlatePlace{160, 30};
constexpr Vec2 kStreakOffset{35, 0};
constexpr Vec2 kStreakSignOffset{42, 3};
constexpr float kListLeft = 5;

Label* addLabel(Widget* parent, const std::string& text, float size, Vec2 anchor, Vec2 place) {
    auto* label = Label::create(text, size);
    label->setAnchor(anchor);
    label->setPosition(place);
    parent->addChild(label);
    return label;
}

}  // namespace

TopTaskUserCell* TopTaskUserCell::create(const TaskUser& user) {
    auto* cell = create();
    cell->initWithTopTaskUser(user);
    return cell;
}

void TopTaskUserCell::initWithTopTaskUser(const TaskUser& user) {
    showName(user.getNickName(), user.getLevel());
    showRank(user.getRanking());
    showHead(user.getMyAvatar());
    // The row's own star and number are hidden but not removed, since the star's parent still
    // takes the new count plate.
    setVisible(setText("starnum", user.getTaskCount()), false);
    Widget* star = setVisible("star", false);

    auto* plate = ImageView::create("common_9Bg_dark.png");
    plate->setNinePatchSize(kCountPlateSize);
    plate->setPosition(kCountPlatePlace);
    // The caption is anchored at its right edge and the number at its left edge, both at x 30, so
    // they meet there however long either one is.
    addLabel(plate, localized("tavern_renwudacheng"), 20, {1, 0.5f}, {30, 0});
    addLabel(plate, std::to_string(user.getTaskCount()), 18, {0, 0.5f}, {30, 0})
        ->setColor(TextColour::getColour(TextColour::GREEN));
    star->parent()->addChild(plate);
}

TopPubUserCell* TopPubUserCell::create(const PubUser& user) {
    auto* cell = create();
    cell->initWithTopPubUser(user);
    return cell;
}

void TopPubUserCell::initWithTopPubUser(const PubUser& user) {
    showName(user.getNickName(), user.getLevel());
    showRank(user.getRanking());
    showHead(user.getMyAvatar());
    setVisible(setText("starnum", user.getPubConWinCount()), false);
    Widget* star = setVisible("star", false);

    auto* streak = engine::ui::BitmapLabel::create("res/Module/Tavern/Tarvern_ConKillNum.fnt",
                                                   std::to_string(user.getPubConWinCount()));
    streak->setAnchor({1, 0.5f});
    // The number ends 35 units left of the star and so grows leftwards with more digits. The sign
    // starts 42 units left of it, which makes the two overlap by 7 units.
    streak->setPosition(star->position() - kStreakOffset);
    star->parent()->addChild(streak);
    auto* sign = ImageView::create("Tavern_ConKillBG.png");
    sign->setAnchor({0, 0.5f});
    sign->setPosition(star->position() - kStreakSignOffset);
    star->parent()->addChild(sign);
}

TavernRank::TavernRank() {
    // Both observers are in place before the request at the end of the constructor, so its answer
    // finds them.
    observe(Event::TavernTaskRankingLoaded, [this] { CallbackshowTaskRank(); });
    observe(Event::TavernStreakRankingLoaded, [this] { CallbackshowPubConRank(); });
    BeginnerGuideModule::getInstance()->postFinishStepNotification(Event::GuideHide);

    onTap(addLayout("res/Module/Tavern/Tavern_2.ExportJson"), [this] { CallbackClosePanel(); });
    find("missionBtn")->setZOrder(1);
    setUsable("missionBtn", false);
    find("killBtn")->setZOrder(-1);
    setUsable("killBtn", true);
    onClick("missionBtn", [this] { CallbackshowTask(); });
    onClick("killBtn", [this] { CallbackShowPubCon(); });

    // The layout's figures are blanked until the first answer fills them.
    setText("myValue", "");
    setVisible("renwuLabel", false);
    setVisible("conkill", false);
    TavernModule::getInstance()->getTaskRankingRequest();
}

TavernRank::~TavernRank() {
    BeginnerGuideModule::getInstance()->postFinishStepNotification(Event::GuideShow);
}

void TavernRank::CallbackClosePanel() {
    closePopup(this);
}

// The bounty tab is not marked here: it changes together with the list once the answer has come.
void TavernRank::CallbackshowTask() {
    TavernModule::getInstance()->getTaskRankingRequest();
}

void TavernRank::CallbackShowPubCon() {
    TavernModule::getInstance()->getPubConWinRankingRequest();
}

void TavernRank::CallbackshowTaskRank() {
    const auto& ranking = TavernModule::getInstance()->getTaskUserRank();
    // Without a loaded ranking the screen stays as it was.
    if (!ranking) return;
    const auto& users = ranking->getUserArra();
    showRanking("missionBtn", "killBtn", ranking->getRanking(), static_cast<int>(users.size()),
                [&](int index) -> RankingRow* { return TopTaskUserCell::create(users[index]); });

    OutlineLabel(setVisible("renwuLabel", true), engine::colors::Black, 1);
    OutlineLabel(setText("renwuLabel/value", ranking->getFinishedTasks()), engine::colors::Black, 1);
    setVisible("conkill", false);
}

void TavernRank::CallbackshowPubConRank() {
    const auto& ranking = TavernModule::getInstance()->getPubUserRank();
    if (!ranking) return;
    const auto& users = ranking->getTopPubUser();
    showRanking("killBtn", "missionBtn", ranking->getRanking(), static_cast<int>(users.size()),
                [&](int index) -> RankingRow* { return TopPubUserCell::create(users[index]); });

    setVisible("renwuLabel", false);
    setVisible(setText("conkill", ranking->getPubConWin()), true);
}

// The arrived tab is marked, the player's own place written, and the list filled from its top.
void TavernRank::showRanking(const char* arrivedTab, const char* otherTab, int ownRanking, int count,
                             const std::function<RankingRow*(int)>& makeCell) {
    Widget* arrived = find(arrivedTab);
    Widget* other = find(otherTab);
    arrived->setZOrder(1);
    // The tab on show is brought forward and cannot be pressed, so it does not ask for its own
    // list again; the other one becomes usable.
    setUsable(arrived, false);
    other->setZOrder(-1);
    setUsable(other, true);

    // A place counts as ranked when it falls within the rows received: with 20 rows, place 12 is
    // written as 12 and place 21 as not ranked.
    const bool ranked = ownRanking <= count;
    OutlineLabel(setText("myValue", ranked ? std::to_string(ownRanking) : localized("tavern_notinrank")),
                 engine::colors::Black, 1);

    auto* list = find<ScrollView>("ranklist");
    // Rows of the previous answer go first, or the two rankings would mix.
    list->removeAllChildren();
    float height = kRowHeight * count;
    // A short list is stretched to the least height so that its rows still hang from the top. Four
    // rows need 580 and get 622; five rows need 725 and keep it.
    if (height <= kLeastListHeight - 1) height = kLeastListHeight;
    list->setInnerSize({kListWidth, height});
    for (int index = 0; index < count; ++index) {
        RankingRow* cell = makeCell(index);
        // Positions count upwards from the bottom, so the first row takes the highest place. With
        // four rows in 622 units they stand at 477, 332, 187 and 42.
        cell->setPosition({kListLeft, height - kRowHeight * (index + 1)});
        list->addChild(cell);
    }
    list->scrollToTop();
}
