/*
 * Two small checks of the toolkit: who gets a touch when a shield is present, and who hears a drop
 * when targets are repeated or disappear during it.
 */
#include "tests/support/ScreenTest.h"
#include "toolkit/DropEventAcceptList.h"
#include "toolkit/VNButton.h"
#include "toolkit/VNShieldLayer.h"

using testing::ElementsAre;

namespace {

using SmallPieces = ScreenTest;

TEST_F(SmallPieces, AShieldStopsTheTouchesOfWhatComesAfterIt) {
    VNButton* button = add(VNButton::create("commonAlertView_OkBtn.png", "", [this] { happened.push_back("tap"); }));
    button->setPosition({200, 200});
    // Lower numbers are asked first: at 5 the shield comes after the button and the tap gets
    // through, at -200 it comes before and swallows the tap.
    add(VNShieldLayer::create(5));
    tap({200, 200});
    add(VNShieldLayer::create(-200));
    tap({200, 200});
    EXPECT_THAT(happened, ElementsAre("tap"));
}

TEST_F(SmallPieces, ADropReachesEachLivingTargetOnce) {
    struct Target : vorn::dropEventDelegate {
        std::function<void()> onDrop;
        void runDropEvent(Vec2) override { onDrop(); }
    };
    Target first;
    auto second = std::make_unique<Target>();
    first.onDrop = [&] {
        happened.push_back("first");
        // The second target dies while the drop is being handed out, so the list must not reach it
        // afterwards. The first was added twice and still runs once.
        second.reset();
    };
    second->onDrop = [this] { happened.push_back("second"); };

    auto* list = vorn::DropEventAcceptList::getInstance();
    for (Target* target : {&first, &first, second.get()}) list->addDropEvent(target);
    list->runDropAction({});
    EXPECT_THAT(happened, ElementsAre("first"));
}

}  // namespace
