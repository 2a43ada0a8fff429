/*
 * Drives the award window as a player would, from the server's award data to the tap that closes
 * it. award() feeds the data to the user, opens the window and clears the events posted so far, so
 * that each test sees just what its own actions cause. Gains are listed first, an outfit follows
 * on a second page, and closing is observed through a counter and the posted events. Hooks stand
 * in for the figure and the bag, and the destructor puts them back.
 */
#include "scene/AwardPopUI.h"

#include "data/DataHooks.h"
#include "data/items/ItemFactory.h"
#include "data/player/UserInfo.h"
#include "engine/ui/ScrollView.h"
#include "scene/SceneController.h"
#include "scene/SceneHooks.h"
#include "tests/support/AwardScene.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AwardPopUp : public AwardScene {
protected:
    AwardPopUp() {
        // A plain label replaces the dressed figure, so a test can recognise it by its text.
        sceneHooks().makeFigure = [](const Json::Value&) { return Label::create("figure"); };
    }
    ~AwardPopUp() override {
        sceneHooks().makeFigure = SceneHooks().makeFigure;
        dataHooks() = {};
    }

    void award(std::initializer_list<json::Field> fields) {
        user().addAwardInfo(json::object(fields));
        AwardPopUI::showLastAward()->addCloseEvent(scene(), [this] { ++closed; });
        // Gives the window half a second to open before the test touches it.
        advance(0.5f);
        forgetPosts();
    }
    static json::Value outfit() { return json::object({{"sex", 1}, {"clothes", KnightsMail}}); }
    static engine::ui::ScrollView* listView() { return popUp()->find<engine::ui::ScrollView>("list"); }
    static void tapOn(const char* widget) { tap(popUp()->find(widget)->worldCenter()); }

    int closed = 0;
};

TEST_F(AwardPopUp, ListsEveryGainAndClosesAtATap) {
    // The award carries new totals, and the rows show the difference: 5 potions now against 3 in
    // the bag at place 1000 make x2. Place 1001 is empty, so the sword counts in full.
    dataHooks().itemAt = [](int place) { return place == 1000 ? PropMes::create(item(Potion, 1000, 3)) : nullptr; };
    award({{"exp", "300"},
           {"gold", "1100"},
           {"item", list({item(Potion, 1000, 5), item(Sword, 1001)})},
           {"hero", list({hero(Knight, 1)})}});

    EXPECT_THAT(rows(), ElementsAre("Gold x100", "Potion x2", "Sword x1", "Knight x1"));
    EXPECT_EQ(listView()->size().height, 323);
    // The content is 375 high in a view of 323, which leaves 52 to scroll.
    EXPECT_EQ(listView()->innerSize().height, 375);
    EXPECT_EQ(listView()->widgets()[1]->find("descriptionLabel")->text(), "Tastes of mint.");
    EXPECT_FALSE(popUp()->find("rewardUsedImage")->isShown());

    drag(listView()->worldCenter(), listView()->worldCenter() + Vec2{0, 60});
    ASSERT_NE(popUp(), nullptr) << "a drag only scrolls";
    advance(1);
    tapOn("list");
    EXPECT_EQ(popUp(), nullptr);
    EXPECT_EQ(closed, 1);
    EXPECT_THAT(posted(), ElementsAre(Event::CheckChurchUnlock, Event::GuideAwardClosed));
}

TEST_F(AwardPopUp, AnOutfitComesAfterTheList) {
    award({{"item", list({item(BountyScroll, 5000)})}, {"avatar", outfit()}});
    EXPECT_EQ(listView()->size().height, 90);
    EXPECT_TRUE(popUp()->find("rewardUsedImage")->isShown());

    // With an outfit still to come, the first close turns to it instead of ending the window.
    post(Event::HookCloseAward);
    EXPECT_FALSE(listView()->isShown());
    EXPECT_EQ(popUp()->find("Label_76")->text(), "Knight's Suit");
    EXPECT_EQ(popUp()->find("avatar")->widgets().at(0)->text(), "figure");
    EXPECT_EQ(closed, 0);

    tap({10, 10});
    EXPECT_EQ(popUp(), nullptr);
}

TEST_F(AwardPopUp, TheWardrobeButtonOnlyNotesWhereToGo) {
    award({{"avatar", outfit()}});
    tapOn("gotoChange");
    EXPECT_EQ(popUp(), nullptr);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(SceneController::getInstance()->getChangeToTargetModule(), ModuleName::MODULE_AVATAR_SALE);
    EXPECT_THAT(posted(), IsEmpty());
    // The controller is a singleton, so the noted target would reach later tests.
    SceneController::getInstance()->setChangeToTargetModule(ModuleName::MODULE_NONE);
}

TEST_F(AwardPopUp, IsEmptyBeforeTheFirstAwardAndCanBeFilledByHand) {
    AwardPopUI::showLastAward();
    EXPECT_THAT(rows(), IsEmpty());

    popUp()->setItemList({ItemFactory::create(STORE_ITEM_TYPE_CHIP, KnightSoul, 6)});
    EXPECT_THAT(rows(), ElementsAre("Knight Soul x6"));
    popUp()->setItemList({});
    EXPECT_THAT(rows(), ElementsAre("Knight Soul x6")) << "nothing to show changes nothing";
    popUp()->setItemList({nullptr});
    EXPECT_THAT(rows(), ElementsAre("Knight Soul x6")) << "nor does an item that could not be made";
    // Items that could not be made are skipped, and the one that was made replaces the old list.
    popUp()->setItemList({nullptr, ItemFactory::create(STORE_ITEM_TYPE_CHIP, KnightSoul, 2)});
    EXPECT_THAT(rows(), ElementsAre("Knight Soul x2"));
}

}  // namespace
