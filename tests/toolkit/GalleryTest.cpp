// Draws every widget of the toolkit with the real art, so that a missing picture fails here.
// The pictures, toolkit_*.png in the build folder, are for looking at after a change.

#include "data/tables/Attributes.h"
#include "engine/core/Random.h"
#include "engine/scene/ColorLayer.h"
#include "tests/support/ScreenTest.h"
#include "toolkit/EquipmentTip.h"
#include "toolkit/RichText.h"
#include "toolkit/ShapedPanel.h"
#include "toolkit/ShatteredSprite.h"
#include "toolkit/VNAlertView.h"
#include "toolkit/VNButton.h"
#include "toolkit/VNCoverFlow.h"
#include "toolkit/VNInputView.h"
#include "toolkit/VNLabel.h"
#include "toolkit/VNOvalBy.h"
#include "toolkit/VNPageView.h"
#include "toolkit/VNShaderSprite.h"
#include "toolkit/VNShieldLayer.h"
#include "toolkit/VNTableView.h"
#include "toolkit/VNTimerLabel.h"

using namespace vorn;

namespace {

constexpr const char* kCoin = "common_awardGold.png";
constexpr const char* kButton = "commonAlertView_BuyBtn.png";

// Builds pictures to be looked at: nothing here compares them with an earlier one, so a change of
// look passes and a failed load or write is what shows up.
class Gallery : public ScreenTest {
protected:
    Gallery() {
        window();
        // A fixed seed, so that whatever draws from the engine's random numbers does so alike in
        // every run.
        engine::random::seed(1);
        screen->addChild(engine::ColorLayer::create(Color3::fromHex(0x33305a)), -1);
    }

    void save(const std::string& name) {
        EXPECT_TRUE(capture().savePng(test::buildFolder() + "/toolkit_" + name + ".png"));
    }

    static Layout* plate(Size size, const std::string& text) {
        auto* panel = Layout::create(size);
        panel->setBackgroundPicture("common_tipsBack.png", engine::ui::Insets{24, 24, 24, 24});
        auto* label = Label::create(text, 24);
        label->setPosition(size.center());
        panel->addChild(label);
        return panel;
    }

    // Adds a panel of shape T with clipping on; the picture inside is enlarged so that the outline
    // of the cut can be seen on it.
    template <class T>
    T* clipped(Vec2 position) {
        T* panel = add(T::create(), position);
        panel->setSize({110, 110});
        panel->setClippingEnabled(true);
        auto* picture = ImageView::create(kButton);
        picture->setScale(2.2f);
        panel->addChild(picture);
        return panel;
    }
};

TEST_F(Gallery, TextsAndPictures) {
    auto* label = add(VNLabel::create({{"Greyfang: ", TextColour::YELLOW},
                                       {"deals ", TextColour::WHITE},
                                       {"120%", TextColour::GREEN},
                                       {" damage to every foe in the front row.", TextColour::WHITE}}),
                      {20, 940});
    // Pinned by its top left corner, the text keeps its first line at y 940 and runs downward as
    // it wraps.
    label->setAnchor(anchors::TopLeft);
    label->setFitWidth(290);

    auto* rich = add(ui::RichText::create(), {330, 940});
    rich->setAnchor(anchors::TopLeft);
    // The width alone is given; the height follows from the number of lines the text is broken
    // into.
    rich->setSize({290, 0});
    rich->setTextWithHtml("Get <em>100</em> gold, <ym>two keys</ym> and <om>a chest</om> every day.", "", 22, {});

    // 3725 seconds start as 01:02:05 in the full style and as 62'05" in minutes and seconds; 90000
    // is more than the 86400 of a day, so the text style gives it in days.
    add(VNTimerLabel::create(3725, VNTimerLabelStyle_full, true, "Free in "), {20, 820});
    add(VNTimerLabel::create(3725, VNTimerLabelStyle_min_sec), {220, 820});
    add(VNTimerLabel::create(90000, VNTimerLabelStyle_text, true, "", " left"), {330, 820});

    Layout* box = add(plate({330, 56}, ""), {20, 740});
    auto* input = VNInputView::create({290, 56});
    input->setPosition({20, 0});
    box->addChild(input);
    // Editing has to start before the text is inserted, because the director hands typed text to
    // the view being edited.
    input->startInput();
    director().textInput().insert("Wren");
    add(VNButton::create("common_tipsBack.png", "", {}, "VNButton", 48, ""), {500, 768})->setScale(0.5f);

    clipped<VNPanelCircle>({90, 650});
    clipped<VNPanelHex>({240, 650});
    // Each share sets how far one corner stands from the middle: with a radius of 55, half the
    // panel's side, the corners lie at 55, 33, 49.5, 22 and 44.
    clipped<VNPanelPolygon>({390, 650})->setPercentClip({1, 0.6f, 0.9f, 0.4f, 0.8f});
    add(ShatteredSprite::shatterWithSprite(Sprite::createWithFrame(kButton), 5, 3, 0.4f, 0.02f), {540, 650})
        ->setScale(0.8f);

    add(Sprite::createWithFrame(kCoin), {90, 530});
    add(VNShaderSprite::createGraySprite(kCoin), {240, 530});
    add(VNShaderSprite::createWhiteSprite(kCoin), {390, 530});
    add(VNShaderSprite::createColorSprite(kCoin, {255, 80, 80}), {540, 530});

    std::vector<Layout*> rows;
    // Nine rows 64 apart need 576 points in a view 220 high, so the picture shows a list that is
    // longer than its view.
    for (int i = 1; i <= 9; ++i) rows.push_back(plate({290, 60}, formatText("Row %d", i)));
    add(VNTableView::create(rows, {290, 220}, 64), {20, 240});

    auto* pages = add(VNPageView::create({290, 220}), {330, 240});
    for (int i = 1; i <= 3; ++i) pages->addPage(plate({290, 220}, formatText("Page %d", i)));

    std::vector<Node*> covers;
    for (int i = 0; i < 5; ++i) covers.push_back(Sprite::createWithFrame(kCoin));
    add(VNCoverFlow::create({300, 200}, covers, 60, 2), {10, 20});

    for (int i = 0; i < 6; ++i) {
        Sprite* coin = add(Sprite::createWithFrame(kCoin));
        // The move takes 0.1 seconds, so it is long over when the picture is taken after 1.2.
        coin->runAction(VNOvalBy::actionWithDuration(0.1f, {{370, 120}, 110, 120}, true, 0, i / 6.0f));
    }

    advance(1.2f);
    // The finger goes down on the page view and moves 100 points left without letting go, so the
    // picture catches two pages side by side in mid-drag.
    director().touches().press({560, 300});
    director().touches().move({460, 300});
    step();
    save("widgets");
}

TEST_F(Gallery, Overlays) {
    showTip(localized("worldmap_getEquip", localized("Equip_level_3"), "Dawnbreaker"));
    const auto percent = AttributeEntry::Type::Percent;
    // Five attributes fill two columns and three rows. The percent entry keeps two decimals,
    // 4.50%, while the others are shown as whole numbers.
    onStage(engine::make<EquipmentTip>(std::vector<AttributeEntry>{
        {"Attack", 120}, {"Health", 860}, {"Armour", 44}, {"Critical", 4.5f, 0, 0, percent}, {"Speed", 12}}));
    advance(0.6f);
    showTip("A long tip wraps onto a second line instead of running off the sides of the screen.");
    post(Event::ShowCover);
    advance(0.2f);
    // This takes whichever node is last in the scene's list, so showing something else just before
    // it could move the wrong one.
    scene()->children().back()->setPositionY(-250);
    save("tips");

    // A tip is gone within 2.8 seconds, so after 3 none is left in the next picture.
    advance(3);
    post(Event::HideCover);
    auto* shield = onStage(VNShieldLayer::create(-1));
    shield->setOpenColor(true);
    shield->setOpenLoading(true);
    save("shield");
    // Taken away so that it does not lie over the alerts that follow.
    shield->removeFromParent();

    // The three alerts are open at the same time, and the shifts of 310 points spread them over
    // the screen instead of leaving them stacked in the middle.
    const std::pair<VNAlertView*, Vec2> alerts[] = {
        {showQuestion("Clear every letter in this box? Their gifts have all been collected.", nullptr, {}), {0, 310}},
        {showAlert("Not enough diamonds."), {0, 0}},
        {showAlert("The gate is open: your first hero waits for your call. Go and see who answers it.", nullptr, {},
                   VNAlertButtonType::GoDrawFreeCard),
         {0, -310}}};
    for (const auto& [alert, shift] : alerts) {
        Widget* box = alert->find("boxBackground");
        box->setPosition(box->position() + shift);
        // Each alert's box sits on a coloured layout; left as it is, the later ones would tint the
        // alerts beneath them.
        static_cast<Layout*>(box->parent())->setBackgroundColor(engine::colors::Transparent);
    }
    advance(0.4f);
    save("alerts");
}

}  // namespace
