/*
 * Checks how a scene stacks its layers, routes taps and answers the events other code posts:
 * covers, tips, item boards, network trouble and alerts. The fixtures open layers whose panels
 * write their names into a shared list, so most tests act, then compare that list with the
 * expected order. Hooks set by a test are global, so it puts the defaults back at the end.
 */
#include "data/items/PropMes.h"
#include "data/tables/EquipmentsAttributeConfigManager.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "net/NetHooks.h"
#include "tests/support/ScreenTest.h"
#include "toolkit/EquipmentTip.h"
#include "toolkit/ToolkitHooks.h"
#include "toolkit/VNAlertView.h"
#include "toolkit/VNTips.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using namespace vorn;

namespace {

constexpr Vec2 kCorner{20, 20};

class Scene : public ScreenTest {
protected:
    /// A layer in the band whose one panel notes its taps.
    Screen* open(const std::string& name, TouchPriority band, const Rect& area = {0, 0, 640, 960}) {
        auto* layer = Screen::create();
        auto* panel = Layout::create(area.size);
        panel->setPosition(area.origin);
        layer->addChild(panel);
        // The name is captured by copy, since the handler outlives this call.
        layer->onTap(panel, [this, name] { happened.push_back(name); });
        openPopup(layer, band);
        return layer;
    }

    bool takesTaps() {
        // Earlier entries are thrown away here, so check them before calling this. It also needs a
        // panel under the corner, or it reports false whatever blocks the input.
        happened.clear();
        tap(kCorner);
        return !happened.empty();
    }

    // Looks at direct children and no deeper. The default is worked out at each call, so after a
    // push it means the new scene.
    static std::vector<std::string> tips(const Node* in = scene()) {
        std::vector<std::string> texts;
        for (Node* child : in->children()) {
            if (auto* tip = dynamic_cast<VNTips*>(child)) texts.push_back(tip->text());
        }
        return texts;
    }
};

TEST_F(Scene, EachBandCountsItsOwnLayers) {
    // The first layer of a band gets the band's lowest z order. Touch priority is the z order
    // negated: the second popup has z order 101 and priority -101.
    const std::pair<TouchPriority, int> firstZOrders[] = {{MODULE_LAYER, 1},    {HOME_LAYER, 10},  {POPUP_LAYER, 100},
                                                          {NEWUSER_LAYER, 120}, {HOOK_LAYER, 121}, {NET_LAYER, 126}};
    for (const auto& [band, zOrder] : firstZOrders) {
        EXPECT_EQ(open("first", band)->zOrder(), zOrder);
        Screen* second = open("second", band);
        EXPECT_EQ(second->touchPriority(), -zOrder - 1);

        closePopup(second, band);
        // Closing a layer twice must count once. The first layer is still open, so the third gets
        // the second's old place; a double count would hand it the first's.
        closePopup(second, band);
        EXPECT_EQ(open("third", band)->zOrder(), zOrder + 1);
    }
    // A band that is none, or a number outside the known ones, leaves the layer without a parent.
    EXPECT_EQ(open("nowhere", NONE_LAYER)->parent(), nullptr);
    EXPECT_EQ(open("nowhere", TouchPriority(7))->parent(), nullptr);
}

TEST_F(Scene, TheTopLayerTakesTheTapAndTheBlackBarsTakeNone) {
    // This panel reaches from x -300 to 640, so the second tap does hit it and is refused because
    // it lies left of the screen. Home is opened later but belongs to a lower band, so it gets
    // neither tap.
    open("popup", POPUP_LAYER, {-300, 0, 940, 960});
    open("home", HOME_LAYER);
    tap(kCorner);
    tap({-100, 500});
    EXPECT_THAT(happened, ElementsAre("popup"));
}

TEST_F(Scene, TheCoverBlocksInputAndStaysUpWhileHeld) {
    open("guide", NEWUSER_LAYER);
    // Showing twice needs one hide, so covers are not counted. Holding alone blocks nothing, but
    // while held a hide has no effect, and letting go does not hide either: it takes another hide
    // after that.
    const std::pair<Event, bool> blockedAfter[] = {
        {Event::ShowCover, true}, {Event::ShowCover, true}, {Event::HideCover, false},   {Event::HoldCover, false},
        {Event::ShowCover, true}, {Event::HideCover, true}, {Event::ReleaseCover, true}, {Event::HideCover, false}};
    for (const auto& [event, blocked] : blockedAfter) {
        post(event);
        EXPECT_EQ(takesTaps(), !blocked) << "after " << static_cast<int>(event);
    }
}

TEST_F(Scene, OnlyTheRunningSceneShowsTipsAndHearsTheBackKey) {
    watch(Event::BackKeyPressed, "back");
    const Node* beneath = scene();
    director().pushScene(VNScene::create());
    // The pushed scene takes over on the next step; before it, the tips would go to the old one.
    step();

    showTip("Hello");
    post(Event::ErrorTip, RetCode::E_NOT_ENOUGH_GOLD);
    director().backKey().send();

    // Both scenes are alive and could hear the events, so a second entry here, or a tip in the one
    // beneath, would mean that the wrong scene answered.
    EXPECT_THAT(tips(), ElementsAre("Hello", testing::ContainsRegex("[Gg]old")));
    EXPECT_THAT(tips(beneath), IsEmpty());
    EXPECT_THAT(happened, ElementsAre("back"));
}

TEST_F(Scene, ATipRisesAndGoes) {
    showTip("Hello");
    advance(0.45f);
    EXPECT_TRUE(isNear(scene()->childByName("tip")->children().front()->position(), {320, 780}));
    // The tip is still there after 2.65 seconds in all and gone by 2.8.
    advance(2.2f);
    EXPECT_EQ(tips().size(), 1U);
    advance(0.15f);
    EXPECT_THAT(tips(), IsEmpty());
}

TEST_F(Scene, ALackOfStaminaOffersARefillUnlessOneIsOnOffer) {
    std::vector<ToolkitHooks::Refill> offers;
    toolkitHooks().offerRefill = [&](auto refill) {
        offers.push_back(refill);
        // True means that the offer was taken up. The second call returns false, as if a refill
        // were already being offered, and the scene falls back to a plain tip.
        return offers.size() == 1;
    };
    post(Event::ErrorTip, RetCode::E_NOT_ENOUGH_STAMINA);
    EXPECT_THAT(tips(), IsEmpty());
    post(Event::ErrorTip, RetCode::E_NOT_ENOUGH_ENERGY);

    EXPECT_THAT(tips(), ElementsAre(localized("308")));
    EXPECT_THAT(offers, ElementsAre(ToolkitHooks::Refill::Stamina, ToolkitHooks::Refill::Energy));
    // The hook refers to the local list of offers, so it must not outlive the test.
    toolkitHooks() = {};
}

TEST_F(Scene, AnItemTipNamesTheItemAndListsTheAttributesOfEquipment) {
    const test::TempFolder tables;
    // The sword points to attribute row 7, which exists, and to 99, which does not, so it yields a
    // single attribute. The potion names no row and so gets no board.
    tables.write("res/Config/EquipConfig.json", R"([
        {"ID": 1, "name": "Sword", "type": 1, "quality": 3, "propertyId": 7, "extraproperty": 99},
        {"ID": 2, "name": "Potion", "type": 3, "quality": 1}])");
    tables.write("res/Config/baseAttr.json", R"({"name": {"ad": {"name": "Attack"}}, "data": {"7": {"ad": 120}}})");
    engine::files::setResourceRoot(tables.path());
    EquipmentsAttributeConfigManager::getInstance()->loadingConfig();
    EquipmentsConfigManager::getInstance()->loadingConfig();

    const RefPtr<PropMes> item = PropMes::create();
    item->setID(2);
    post(Event::ItemTip, item);
    EXPECT_EQ(scene()->findByName("equipmentTip"), nullptr);

    item->setID(1);
    post(Event::ItemTip, item);
    EXPECT_THAT(tips(), ElementsAre(HasSubstr("Potion"), HasSubstr(localized("Equip_level_3") + "Sword")));
    const auto* board = static_cast<Widget*>(scene()->findByName("equipmentTip"));
    ASSERT_NE(board, nullptr);
    // One attribute takes two labels, its name and then its value.
    ASSERT_EQ(board->widgets().size(), 2U);
    EXPECT_EQ(board->widgets()[0]->text(), "Attack");

    advance(2.8f);
    EXPECT_EQ(scene()->findByName("equipmentTip"), nullptr);
}

TEST_F(Scene, FiveAttributesTakeThreeRows) {
    // Labels come in pairs, name at the even index and value at the odd. Two entries share a row,
    // so label 6, the name of the fourth, is in the right column of the middle row, and the fifth
    // entry stands alone in the third.
    std::vector<AttributeEntry> attributes(5, {.name = "Attack", .orig = 12.9f});
    attributes[4].type = AttributeEntry::Type::Percent;
    const auto labels = engine::make<EquipmentTip>(attributes)->find("equipmentTip")->widgets();

    ASSERT_EQ(labels.size(), 10U);
    EXPECT_EQ(labels[0]->position(), Vec2(-140, 30));
    EXPECT_EQ(labels[6]->position(), Vec2(20, 0));
    EXPECT_EQ(labels[8]->position(), Vec2(-140, -30));
    // A plain value loses its fraction, while a percentage keeps two decimals.
    EXPECT_EQ(labels[1]->text(), "12");
    EXPECT_EQ(labels[9]->text(), "12.90%");
}

TEST_F(Scene, NetworkTroubleShowsOneAlertHoweverManyScenesLive) {
    // Never shown, but alive, so the event has two scenes that could each raise an alert.
    const RefPtr<VNScene> another = VNScene::create();
    netHooks().showAlert = [this](const std::string& text, auto) { happened.push_back(text); };
    post(Event::ClientTooNew);
    EXPECT_THAT(happened, ElementsAre("net_clientTooNew"));
    netHooks() = {};
}

using Alert = Scene;

TEST_F(Alert, IsAboveEverythingAndOkRunsItsHandlerBeforeItClosesAndTellsTheGuide) {
    watch(Event::GuideAlertConfirmed, "guide");
    EXPECT_EQ(screen->zOrder(), 0);
    EXPECT_EQ(open("popup", POPUP_LAYER)->zOrder(), 100);

    // A weak pointer empties when the alert is destroyed, so testing it at the end shows that the
    // alert is really gone and not merely off the stage.
    const WeakPtr<VNAlertView> alert = VNAlertView::create("Sure?", VNAlertButtonType::Ok, false, true);
    // The parent tells whether the alert is still on stage when its handler runs; "late" would
    // mean it had closed first.
    alert->addAlertOkEvent(nullptr,
                           [this](VNAlertView* sender) { happened.push_back(sender->parent() ? "ok" : "late"); });
    advance(0.4f);
    // One above 126, where the network band starts.
    EXPECT_EQ(alert->zOrder(), 127);
    EXPECT_EQ(alert->find("infoTextArea")->text(), "Sure?");
    EXPECT_FLOAT_EQ(alert->find("okButton")->worldCenter().x, 320);
    EXPECT_FALSE(takesTaps());

    tap(alert->find("okButton"));
    EXPECT_THAT(happened, ElementsAre("ok", "guide"));
    EXPECT_FALSE(alert);
    // The popup at 100 is still open, so the next one gets 101: the alert has not used up a place
    // in that band.
    EXPECT_EQ(VNScene::running()->nextPriority(POPUP_LAYER), -101);
}

TEST_F(Alert, CancelDoesNotTellTheGuide) {
    watch(Event::GuideAlertConfirmed, "guide");
    const WeakPtr<VNAlertView> alert = screen->confirm("Sure?", [this] { happened.push_back("ok"); });
    alert->addAlertCancelFullEvent(screen, [this] { happened.push_back("cancel"); });
    advance(0.4f);

    tap(alert->find("cancelButton"));
    EXPECT_THAT(happened, ElementsAre("cancel"));
    EXPECT_FALSE(alert);
}

TEST_F(Alert, DoesNotCallAScreenThatHasGone) {
    const WeakPtr<VNAlertView> alert = screen->confirm("Sure?", [this] { happened.push_back("ok"); });
    advance(0.4f);
    // The handler belongs to the screen, which goes first. The alert must then skip it and still
    // close itself.
    closePopup(screen, MODULE_LAYER);

    tap(alert->find("okButton"));
    EXPECT_THAT(happened, IsEmpty());
    EXPECT_FALSE(alert);
}

TEST_F(Alert, TwoOfTheGuidesLooksHaveATitleAboveALoweredMessage) {
    const float plainY = showAlert("Go")->find("infoTextArea")->positionY();
    for (int type = 0; type <= 9; ++type) {
        VNAlertView* alert = VNAlertView::create("Go", VNAlertButtonType(type), false, false);
        // Types 4 and 5 carry the title image, and their message sits 20 points lower to make room
        // for it.
        const bool titled = type == 4 || type == 5;
        EXPECT_EQ(alert->tryFind("titleImage") != nullptr, titled) << type;
        EXPECT_EQ(alert->find("infoTextArea")->positionY(), titled ? plainY - 20 : plainY) << type;
    }
}

}  // namespace
