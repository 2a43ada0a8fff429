/*
 * Builds a pop-up that lists nine attributes of one hero, each as a coloured title with a wrapped
 * description and a dividing line. The constructor first puts together the cover, the frame and
 * the scroll view, and then fills the view if the bag module finds a hero at the given position.
 * Without a hero the pop-up still opens, with an empty list. The texts are taken from the hero
 * once, at construction, so a later change of the hero does not reach an open pop-up.
 */
#include "features/equipment/ui/AttriMeansUI.h"

#include "base/TextColour.h"
#include "data/tables/LocalizedStrings.h"
#include "features/equipment/model/AttributeRates.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/equipment/ui/ItemWidgets.h"

namespace {

constexpr int kCoverOpacity = 188;
constexpr Size kFrameSize{532, 804};
constexpr Size kViewSize{400, 670};
constexpr float kGap = 20;
constexpr float kTitleHeight = 30;
// A hit_rate of 500 is described with 500 * 0.006 = 3.
constexpr float kHitPercentPerPoint = 0.006f;

struct Explanation {
    std::string title;
    std::string text;
};

// The attribute's name is part of both keys: "hp" reads AttriMeans_hp and AttriMeans_desp_hp. The
// two description values keep their own types, so a float and an unsigned can be mixed, and they
// are passed in the order given here.
template <class First, class Second>
Explanation explain(const std::string& attribute, unsigned value, First first, Second second) {
    return {localized("AttriMeans_" + attribute, value), localized("AttriMeans_desp_" + attribute, first, second)};
}

std::vector<Explanation> explanationsFor(const EquipmentBagHero& hero) {
    const auto amount = [](const char* name, unsigned value) { return explain(name, value, value, value); };
    const auto rate = [](const char* name, unsigned value) { return explain(name, value, ratePercent(value), value); };
    return {
        amount("hp", hero.hp),
        amount("ad", hero.ad),
        rate("def", hero.def),
        rate("dod", hero.dod),
        rate("crit", hero.crit),
        explain("speed", hero.speed, attacksPerSecond(hero.speed), hero.speed),
        rate("tenacity", hero.tenacity),
        explain("hit_rate", hero.hit_rate, hero.hit_rate, static_cast<float>(hero.hit_rate) * kHitPercentPerPoint),
        amount("def_pen", hero.def_pen),
    };
}

// Lays the entries out downwards, so y starts at -30 and only falls. A first text 50 high has its
// title at -30, the text at -60, the line at -60 - 50 - 20 = -130, and the next title at -150.
void listExplanations(ScrollView* view, const EquipmentBagHero& hero) {
    ImageView* page = addPlate(view, kViewSize, {}, anchors::TopLeft);
    float y = -30;
    for (const auto& [title, text] : explanationsFor(hero)) {
        addLabel(page, title, {kGap, y}, {.colour = TextColour::getColour(TextColour::ORANGE)});
        y -= kTitleHeight;
        y -= addLabel(page, text, {kGap, y}, {.wrapWidth = kViewSize.width - 2 * kGap})->size().height + kGap;
        addImage(page, "EquipDetailLine.png", {kViewSize.width / 2, y});
        y -= kGap;
    }

    // The height is known only after the last entry. If y ended at -150, the page would be 20 +
    // 150 = 170 high. The page hangs from its top left corner, so it is moved up by that same
    // height to fill the inner area exactly.
    const Size size{kViewSize.width, kGap - y};
    page->setNinePatchSize(size);
    page->setPosition({0, size.height});
    view->setInnerSize(size);
}

}  // namespace

AttriMeansUI::AttriMeansUI(int stagePos) {
    ScrollView* view = addFrame();
    if (const EquipmentBagHero* hero = playerBag().getHeroByPos(stagePos)) listExplanations(view, *hero);
}

ScrollView* AttriMeansUI::addFrame() {
    ImageView* cover = ImageView::createNinePatch("common_littleBlack.png", size());
    cover->setPosition(size().center());
    cover->setOpacity(kCoverOpacity);
    cover->setTintsChildren(false);
    addChild(onTap(cover, [this] { CallbackcloseSelf(); }));

    ImageView* frame = ImageView::createNinePatch("common_bg2.png", kFrameSize);
    cover->addChild(frame);
    addImage(frame, "common_attrDescripHelpTitle.png", {0, kFrameSize.height / 2 - 80});

    Button* close = Button::create("common_close2BtnNor.png", "common_close2BtnSel.png", "common_close2BtnSel.png");
    close->setName("closeButton");
    close->setPosition({245, 380});
    cover->addChild(onTap(close, [this] { CallbackcloseSelf(); }));

    ScrollView* view = ScrollView::create(kViewSize);
    // Works out as -200 and 20 - 402 = -382, which leaves a gap of 20 to the frame's lower edge.
    view->setPosition({-kViewSize.width / 2, kGap - kFrameSize.height / 2});
    frame->addChild(view);
    return view;
}
