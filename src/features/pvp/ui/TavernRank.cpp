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

TopTaskUserCell* TopTaskUserCell::create(const TavernRankedUser& user) {
    auto* cell = create();
    cell->initWithTopTaskUser(user);
    return cell;
}

void TopTaskUserCell::initWithTopTaskUser(const TavernRankedUser& user) {
    showName(user.nickName, user.level);
    showRank(user.ranking);
    showHead(user.avatar);
    setVisible(setText("starnum", user.count), false);
    Widget* star = setVisible("star", false);

    auto* plate = ImageView::create("common_9Bg_dark.png");
    plate->setNinePatchSize(kCountPlateSize);
    plate->setPosition(kCountPlatePlace);
    addLabel(plate, localized("tavern_renwudacheng"), 20, {1, 0.5f}, {30, 0});
    addLabel(plate, std::to_string(user.count), 18, {0, 0.5f}, {30, 0})
        ->setColor(TextColour::getColour(TextColour::GREEN));
    star->parent()->addChild(plate);
}

TopPubUserCell* TopPubUserCell::create(const TavernRankedUser& user) {
    auto* cell = create();
    cell->initWithTopPubUser(user);
    return cell;
}

void TopPubUserCell::initWithTopPubUser(const TavernRankedUser& user) {
    showName(user.nickName, user.level);
    showRank(user.ranking);
    showHead(user.avatar);
    setVisible(setText("starnum", user.count), false);
    Widget* star = setVisible("star", false);

    auto* streak =
        engine::ui::BitmapLabel::create("res/Module/Tavern/Tarvern_ConKillNum.fnt", std::to_string(user.count));
    streak->setAnchor({1, 0.5f});
    streak->setPosition(star->position() - kStreakOffset);
    star->parent()->addChild(streak);
    auto* sign = ImageView::create("Tavern_ConKillBG.png");
    sign->setAnchor({0, 0.5f});
    sign->setPosition(star->position() - kStreakSignOffset);
    star->parent()->addChild(sign);
}

TavernRank::TavernRank() {
    observe(Event::TavernTaskRankingLoaded, [this] { show(Tab::Tasks); });
    observe(Event::TavernStreakRankingLoaded, [this] { show(Tab::Streaks); });
    BeginnerGuideModule::getInstance()->postFinishStepNotification(Event::GuideHide);

    onTap(addLayout("res/Module/Tavern/Tavern_2.ExportJson"), [this] { closePopup(this); });
    find("missionBtn")->setZOrder(1);
    setUsable("missionBtn", false);
    find("killBtn")->setZOrder(-1);
    setUsable("killBtn", true);
    onClick("missionBtn", [] { TavernModule::getInstance()->getTaskRankingRequest(); });
    onClick("killBtn", [] { TavernModule::getInstance()->getPubConWinRankingRequest(); });

    setText("myValue", "");
    setVisible("renwuLabel", false);
    setVisible("conkill", false);
    TavernModule::getInstance()->getTaskRankingRequest();
}

TavernRank::~TavernRank() {
    BeginnerGuideModule::getInstance()->postFinishStepNotification(Event::GuideShow);
}

void TavernRank::show(Tab tab) {
    auto* module = TavernModule::getInstance();
    const auto& ranking = tab == Tab::Tasks ? module->getTaskUserRank() : module->getPubUserRank();
    if (!ranking) return;

    Widget* arrived = find(tab == Tab::Tasks ? "missionBtn" : "killBtn");
    Widget* other = find(tab == Tab::Tasks ? "killBtn" : "missionBtn");
    arrived->setZOrder(1);
    setUsable(arrived, false);
    other->setZOrder(-1);
    setUsable(other, true);

    const int count = static_cast<int>(ranking->users.size());
    const bool ranked = ranking->ranking <= count;
    OutlineLabel(setText("myValue", ranked ? std::to_string(ranking->ranking) : localized("tavern_notinrank")),
                 engine::colors::Black, 1);

    auto* list = find<ScrollView>("ranklist");
    list->removeAllChildren();
    float height = kRowHeight * count;
    if (height <= kLeastListHeight - 1) height = kLeastListHeight;
    list->setInnerSize({kListWidth, height});
    for (int index = 0; index < count; ++index) {
        const auto& user = ranking->users[index];
        RankingRow* cell = tab == Tab::Tasks ? static_cast<RankingRow*>(TopTaskUserCell::create(user))
                                             : static_cast<RankingRow*>(TopPubUserCell::create(user));
        cell->setPosition({kListLeft, height - kRowHeight * (index + 1)});
        list->addChild(cell);
    }
    list->scrollToTop();

    if (tab == Tab::Tasks) {
        OutlineLabel(setVisible("renwuLabel", true), engine::colors::Black, 1);
        OutlineLabel(setText("renwuLabel/value", ranking->ownCount), engine::colors::Black, 1);
        setVisible("conkill", false);
    } else {
        setVisible("renwuLabel", false);
        setVisible(setText("conkill", ranking->ownCount), true);
    }
}
