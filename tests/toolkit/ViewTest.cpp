/*
 * Checks the helpers of a view against real layout files: finding and changing widgets, taps,
 * closing, shared sheets and the choice of layout by window shape. Most tests load the same alert
 * layout, then act through `screen` and read back the widgets or the list `happened`, which the
 * tap handlers fill.
 */
#include "resources/OrskoResourceManager.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/Warnings.h"

namespace {

constexpr const char* kLayout = "res/CommonUI/CommonAlertView/CommonAlertView.ExportJson";

using Views = ScreenTest;

TEST_F(Views, HelpersReachWidgetsByNameByPathAndByPointer) {
    Panel* panel = add(Panel::create());
    panel->addLayout(kLayout);
    EXPECT_EQ(panel->size(), Size(640, 960));

    // Five thousand million does not fit in 32 bits, so a narrowed argument would change the text.
    Widget* message = panel->setText("infoTextArea", std::int64_t{5'000'000'000});
    EXPECT_EQ(message->text(), "5000000000");
    screen->setText("boxBackground/infoTextArea", "path", engine::colors::Red);
    EXPECT_EQ(message->text(), "path");
    EXPECT_EQ(message->color(), engine::colors::Red);
    EXPECT_EQ(screen->setText({panel, "okButton"}, "Go")->text(), "Go");
}

TEST_F(Views, AWidgetThatIsMissingOrOfTheWrongKindIsReportedAndSkipped) {
    screen->addLayout(kLayout);
    const test::Warnings warnings;
    // Each of these three calls fails in its own way: no such name, a button where a bar is
    // needed, and a null pointer. The null has no name to mention, so only the count covers it.
    screen->onTap("noSuchButton", [] {});
    screen->setPercent("okButton", 50);
    screen->setVisible(static_cast<Widget*>(nullptr), true);

    EXPECT_EQ(warnings.count(), 3U);
    EXPECT_TRUE(warnings.mention("noSuchButton"));
    EXPECT_TRUE(warnings.mention("okButton"));
}

TEST_F(Views, TheChosenTabAndAButtonThatIsNotShownTakeNoTaps) {
    screen->addLayout(kLayout);
    for (const char* name : {"okButton", "cancelButton"}) {
        screen->onTap(name, [this](Widget* tab) {
            happened.push_back(screen->selectTab(tab, {"okButton", "cancelButton"})->name());
        });
    }
    // The second tap on okButton adds nothing because that tab is already chosen. The last one
    // counts again, as cancelButton was chosen in between.
    for (const char* name : {"okButton", "okButton", "cancelButton", "okButton"}) tap(screen->find(name));
    tap(screen->setShown("cancelButton", false));

    EXPECT_THAT(happened, testing::ElementsAre("okButton", "cancelButton", "okButton"));
}

TEST_F(Views, AHandlerMayCloseItsOwnViewAndGoOn) {
    screen->addLayout(kLayout);
    // The captured pointer holds no reference, yet the handler uses the view after closePopup().
    // The view must therefore outlive the handler that closes it.
    screen->onClick("okButton", [this, view = screen.get()] {
        closePopup(view, vorn::MODULE_LAYER);
        happened.push_back(view->setText("infoTextArea", "still here")->text());
    });
    step();

    tap(screen->find("okButton"));
    EXPECT_THAT(happened, testing::ElementsAre("still here"));
    EXPECT_FALSE(screen);
}

TEST_F(Views, ASheetStaysUntilItsLastUserGoes) {
    const std::string sheet = "res/Module/BeginnerGuideAwardTitleAndBtns/BeginnerGuideAwardTitleAndBtns0.plist";
    auto first = engine::makeRef<Screen>();
    auto second = engine::makeRef<Panel>();
    first->useResource(sheet);
    second->useResource(sheet);

    first.reset();
    EXPECT_TRUE(OrskoResourceManager::getInstance()->checkSprite(sheet));
    second.reset();
    EXPECT_FALSE(OrskoResourceManager::getInstance()->checkSprite(sheet));
}

TEST_F(Views, TheWindowsShapeChoosesTheDesignSizeAndItsLayouts) {
    // 620 by 1000 is still classic and 619 by 1000 is already tall, so the switch lies between the
    // width to height ratios 0.619 and 0.62.
    for (const Size frame : {Size(640, 960), Size(768, 1024), Size(620, 1000)}) {
        const VNAutoLayoutController classic(frame);
        EXPECT_EQ(classic.getOffsetY(), 0);
        EXPECT_EQ(classic.getLayoutUIFilePath("a.b.ExportJson"), "a.b.ExportJson");
    }
    for (const Size frame : {Size(640, 1136), Size(720, 1280), Size(619, 1000)}) {
        const VNAutoLayoutController tall(frame);
        // 1136 - 960, the height the tall design has over the classic one.
        EXPECT_EQ(tall.getOffsetY(), 176);
        EXPECT_EQ(tall.getLayoutUIFilePath("a.b.ExportJson"), "a.b_1136.ExportJson");
        // The suffix goes before the last dot, so a name without a dot has no tall path and gives
        // an empty string.
        EXPECT_EQ(tall.getLayoutUIFilePath("nodot"), "");
        EXPECT_EQ(tall.getLayoutWidget(kLayout)->size(), tall.getCurrentDisplaySize());
    }
}

}  // namespace
