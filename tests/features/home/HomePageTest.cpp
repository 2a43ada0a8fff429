/*
 * Tests the home page and what opens over it: the reward row with its scripted activities, the
 * story layer, the header portrait and several panels. The fixture logs a veteran in, and each
 * test changes the modules' shared data first and then makes the page read it, by building it anew
 * or by posting an event. Scripts and icons come from a temporary folder placed at the front of
 * the file search path.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "data/player/UserInfo.h"
#include "data/tables/AvatarConfigManager.h"
#include "data/tables/StoryTables.h"
#include "engine/io/Files.h"
#include "engine/skeleton/Skeleton.h"
#include "features/heroes/model/HeroesModule.h"
#include "features/home/model/AvatarModule.h"
#include "features/home/ui/RevolutionHomeUI.h"
#include "features/home/ui/StoryLayerUI.h"
#include "features/home/ui/UpgradeUI.h"
#include "features/home/ui/VIPButtonUI.h"
#include "features/home/ui/userSelfDetailInfo.h"
#include "features/shop/model/ActivitieRewardModule.h"
#include "tests/support/Paths.h"
#include "tools/drive/Session.h"

namespace {

class HomePage : public testing::Test {
protected:
    HomePage() { game.login(); }

    /// Builds the page anew with these scripted activities, and opens its reward row.
    void offerActivities(std::initializer_list<const char*> scripts) {
        // The records name icon.png, so a picture that the game has is copied under that name. The
        // read is dereferenced unchecked and needs the file to exist.
        const std::string icon = *engine::files::read("res/Scenes/LoadingScene/Loading_bg.png");
        folder.write("res/lua_script/icon.png", icon);
        engine::files::addSearchPathFirst(folder.path());

        // The list lives in the module and outlasts the page; without this a second call would add
        // to the first one's activities.
        activities().m_luaActivities.clear();
        for (const char* script : scripts) {
            const auto record = json::object({{"lua_path", script}, {"icon_path", "icon.png"}, {"enable", true}});
            activities().m_luaActivities.emplace_back(LuaActivity::create())->initWithJson(record);
        }
        // Going to the smithy and back builds the home page again, and the new page takes up the
        // list.
        game.tap("duanzaoBtn");
        game.tap("closeBtn");
        // Buttons are tagged from 0 in the order of the scripts. The icon is a picture borrowed
        // from the loading scene, so the buttons get their size by hand.
        for (int tag = 0; tag < std::ssize(scripts); ++tag) game.get(activity(tag))->setSize({58, 58});
        game.tap("awardsBox");
        game.advance(0.3f);
    }

    static std::string activity(int index) { return "btnsScrollView/#" + std::to_string(index); }

    /// Plays these steps in place of the first story.
    StoryLayerUI* tell(std::vector<StoryStep> steps) {
        // The steps are exchanged in the table itself, so this must come before the story layer is
        // created for story 1.
        const_cast<StoryConfig*>(StoryConfigManager::getInstance()->getConfigByID(1))->storySteps = std::move(steps);
        auto* layer = Screen::create();
        auto* story = StoryLayerUI::create(1);
        layer->addChild(story);
        openPopup(layer);
        return story;
    }

    static StoryStep step(int kind, int portrait) {
        StoryStep result;
        result.showType = kind;
        result.heroImageID = portrait;
        result.text = "Onward!";
        return result;
    }

    // Declared before the session, so it is made first and removed last: its files are there as
    // long as the game runs.
    test::TempFolder folder;
    drive::Session game{{.veteran = true}};
};

TEST_F(HomePage, TheRewardRowScrollsFromItsSeventhButton) {
    auto& offers = activities();
    // With the other offers switched off, the two rows below differ by their scripts alone: none
    // gives a width of 210 and no arrow, five give 570 and an arrow.
    offers.m_gift98Enable = offers.m_monthCardEnable = offers.m_chargeActivityEnable = false;
    offers.m_levelAllReceived = offers.m_loginAllReceived = true;
    offers.m_nextAwardSeq = 0;
    offerActivities({});
    EXPECT_EQ(game.get("awardBgddd")->size().width, 210);
    EXPECT_EQ(game.get("awardbg")->positionX(), -102);
    EXPECT_FALSE(game.visible("arrowRight"));

    post(Event::CloseRewardPopups);
    offerActivities({"a.lua", "b.lua", "c.lua", "d.lua", "e.lua"});
    EXPECT_EQ(game.get("awardBgddd")->size().width, 570);
    // The arrow fades in and out by itself, so its opacity is compared over time and not with a
    // fixed value.
    const int opacity = game.get("arrowRight")->opacity();
    game.advance(0.3f);
    EXPECT_GT(game.get("arrowRight")->opacity(), opacity);
}

TEST_F(HomePage, AnActivityRunsOnlyAScriptOfTheScriptFolder) {
    // Each file that exists raises this error when run, so a script that got through would betray
    // itself with an alert.
    const std::string failing = "error('the script ran')";
    folder.write("res/lua_script/inside.txt", failing);
    const std::string outside = folder.write("res/outside.lua", failing);
    activities().m_gift98Enable = activities().m_monthCardEnable = activities().m_chargeActivityEnable = false;
    // In order: a path that climbs out of the script folder, an absolute path, a file that does
    // not exist, and a file inside the folder. The last one runs although it does not end in .lua.
    offerActivities({"../outside.lua", outside.c_str(), "absent.lua", "inside.txt"});

    game.allowWarning("absent.lua is missing");
    for (const int refused : {0, 1, 2}) game.tap(activity(refused));
    EXPECT_FALSE(game.visible(":VNAlertView"));
    // A tapped button shows no tip, even when its script was refused; the untapped one still has
    // its own.
    EXPECT_FALSE(game.visible(activity(0) + "/tip"));
    EXPECT_TRUE(game.visible(activity(3) + "/tip"));

    game.allowWarning("the script ran");
    game.tap(activity(3));
    EXPECT_TRUE(game.visible("=Load file ERROR!"));
    game.tap(":VNAlertView/:Button");

    // The row is still on screen while its activities are gone, so button 3 now points past the
    // end of the list and has to do nothing.
    activities().m_luaActivities.clear();
    game.tap(activity(3));
    post(Event::MonthCardFinished);
    EXPECT_FALSE(game.visible(":VNAlertView"));
}

// A new activity that came only with the update, left empty by a crash: the player is told, not shown nothing.
TEST_F(HomePage, ADamagedScriptWithoutTheGamesOwnSaysSo) {
    const std::string download = engine::files::writablePath() + "downloadConfig";
    engine::files::addSearchPathFirst(download);
    std::filesystem::create_directories(download + "/res/lua_script");
    // The unnamed stream creates the file and closes it at once, which leaves it empty.
    std::ofstream(download + "/res/lua_script/fresh.lua");
    activities().m_gift98Enable = activities().m_monthCardEnable = activities().m_chargeActivityEnable = false;
    // The temporary folder goes to the front of the search path here, but it holds no fresh.lua,
    // so the empty download is the one found.
    offerActivities({"fresh.lua"});

    game.allowWarning("fresh.lua is damaged");
    game.tap(activity(0));
    EXPECT_TRUE(game.visible("=Load file ERROR!"));
    // The damaged file is kept under a longer name.
    EXPECT_TRUE(std::filesystem::exists(download + "/res/lua_script/fresh.lua.damaged"));
}

TEST_F(HomePage, MissingHeroesMetersAndStoriesDoNoHarm) {
    HeroesModule::getInstance()->m_heroList.clear();
    // The event makes the page draw its line-up again, now without a single hero to show.
    post(Event::LineUpChanged, 0);
    EXPECT_FALSE(game.visible("heroImage1") || game.visible("heroLevel1"));

    // A meter with a total of 0 has no fraction to work out, yet its text must still read 0/0.
    UserInfo::getInstance()->setTotalStamina(0);
    UserInfo::getInstance()->setCurStamina(0);
    EXPECT_EQ(game.text("stamina/progress/value"), "0/0");

    const int steps = game.posted(Event::GuideNextStep);
    post(Event::MascotDisappears);
    post(Event::ShowHomeUI);
    game.advance(2);
    // Each of the two events leads to one GuideNextStep, and two seconds are enough for both.
    EXPECT_EQ(game.posted(Event::GuideNextStep), steps + 2);

    tell({step(4, 99999)});
    EXPECT_FALSE(game.visible("heroHeadImage"));
    // A story without steps has nothing to show and ends at the first next(). The one told before
    // it has not ended, hence the count of 1.
    tell({})->next();
    EXPECT_EQ(game.posted(Event::StoryEnded), 1);
}

// A figure keeps the ids that it was made with, so the portrait is known by the helmet that it shows.
TEST_F(HomePage, TheHeaderWearsTheSavedOutfit) {
    const auto* wardrobe = AvatarModule::getInstance();
    const auto heads = avatarPartsOf(wardrobe->getSex(), kAvatarHead);
    const auto worn = std::ranges::find(heads, wardrobe->getEquipAvatar()[kAvatarHead], &AvatarBaseProp::ID);
    // Picks a head that the player owns but does not wear, so that it can be put on without a
    // purchase.
    const auto other = std::ranges::find_if(heads, [&](const AvatarBaseProp* part) {
        return part != *worn && wardrobe->getAllHaveAvatar().contains(part->ID);
    });
    ASSERT_NE(other, heads.end());

    const auto helmet = [this] {
        // The display index of the helmet is the part's place in the list of heads, which is what
        // both checks below compare.
        return dynamic_cast<const Skeleton*>(game.get("avatarHead/:Skeleton"))->chosenDisplay("helmet");
    };
    EXPECT_EQ(helmet(), worn - heads.begin());
    game.open(ModuleName::MODULE_AVATAR_SALE);
    game.tap("ScrollView/#" + std::to_string((*other)->ID));
    game.tap("buySureBtn");
    // Saving leads back to a home page that is built again, so the portrait may be read only once
    // its buttons are there.
    game.waitUntil([this] { return game.visible("maoxianBtn"); }, "the home page");
    EXPECT_EQ(helmet(), other - heads.begin());
}

TEST_F(HomePage, AStoryGoesOnAsEachKindOfStepSays) {
    StoryLayerUI* story =
        tell({step(0, 1), step(0, 1), step(1, 2), step(2, 99999), step(3, 99999), step(4, 0), step(5, 0)});
    const Widget* textBack = story->find("textBack");
    game.advance(0.5f);
    const float frame = story->mascot()->currentFrame();
    game.tap("textBack");
    // Both first steps ask for portrait 1, so the animation has to run on; a restart would throw
    // the frame back.
    EXPECT_GT(story->mascot()->currentFrame(), frame) << "the same pose is not restarted";

    game.tap("textBack");
    // Portrait 2 plays movement 1, as movements count from 0.
    EXPECT_EQ(story->mascot()->movementIndex(), 1);
    EXPECT_FALSE(textBack->isTouchable());
    story->next();
    EXPECT_EQ(story->mascot(), nullptr);
    EXPECT_TRUE(game.visible(":StoryLayerUI/heroImage"));

    game.tap("researchBtn");
    EXPECT_FALSE(textBack->isTouchable());
    EXPECT_TRUE(game.visible("heroHeadImage"));
    // The text refuses touches when this step begins, so the tap has to wait a moment.
    game.advance(0.2f);
    game.tap("textBack");
    game.advance(0.5f);
    EXPECT_TRUE(game.visible("backImage"));
    game.tap("textBack");
    EXPECT_EQ(textBack->positionY(), 810);
    game.tap("missionBtn");
    game.tap("missionBtn");
    // Nothing follows the seventh step, so each of the two taps posts the event.
    EXPECT_EQ(game.posted(Event::StoryEnded), 2);
}

TEST_F(HomePage, ThePanelsThatNoButtonOpens) {
    openPopup(userSelfDetailInfo::create());
    EXPECT_TRUE(game.visible("=Level:60"));
    game.tapAt({20, 500});
    EXPECT_FALSE(game.visible(":userSelfDetailInfo"));

    auto* user = UserInfo::getInstance();
    // What the player has plus what the level asks for is just enough to go from 60 to 61.
    user->addAwardInfo(json::object({{"exp", json::decimal(user->getUserExp() + user->getTotalExp())}}));
    // The panel brings itself onto the screen, so the result is not added to anything.
    UpgradeUI::create();
    EXPECT_EQ(game.text("lv"), "LV 61");
    EXPECT_FALSE(game.canTap("Panelbg"));
    game.tap("Panelbg");
    EXPECT_EQ(game.posted(Event::LevelUpPanelClosed), 1);

    auto* other = RevolutionHomeUI::create();
    openPopup(other);
    post(Event::LineUpChanged, 0);
    // A changed line-up replaces the figure; a second child would mean that the old one was left
    // behind.
    EXPECT_EQ(game.get("avatarAnchor")->children().size(), 1u);

    auto* badge = VIPButtonUI::create();
    other->addChild(badge);
    // Level 0 has no picture on the badge, and the same badge gains one when the level rises.
    badge->setLevel(0);
    EXPECT_FALSE(game.visible(":VIPButtonUI/:Button/:ImageView"));
    badge->setLevel(3);
    EXPECT_TRUE(game.visible(":VIPButtonUI/:Button/:ImageView"));
}

}  // namespace
