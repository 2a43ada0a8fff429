/*
 * Works the options page as a player would, by taps and typed text in a logged-in session, and
 * checks what reaches the server, the settings file and the player's data. Account binding, sound,
 * gift codes and the account button each get their own test. What the account button does depends
 * on hooks that the channel fills in, and one test replaces these before it opens the page.
 */
#include <gmock/gmock.h>

#include "data/player/UserInfo.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "features/settings/ui/OptionUI.h"
#include "features/settings/ui/SettingsHooks.h"
#include "net/PasswordDigest.h"
#include "tools/drive/Session.h"

namespace {

class Option : public testing::Test {
protected:
    Option() { game.login(); }

    // The wait lets the page finish opening before a test taps on it.
    void open() {
        OptionUI::create();
        game.advance(0.6f);
    }

    drive::Session game{{.veteran = true}};
};

TEST_F(Option, BindingSendsOnlyADigestAndEndsTheGame) {
    open();
    game.tap("bindingBtn");
    game.tap("accountBlock");
    game.typeText("wren@example.org");
    game.tap(":BindingAccountUI/okBtn");
    // With the account typed but no password the page shows a tip and sends nothing; a null
    // request means that none went out.
    EXPECT_EQ(game.lastPayload(Event::TextTip), localized("bindAccoundEmpty"));
    EXPECT_TRUE(game.request(Command::BindAccount).isNull());

    game.tap("passwordBlock");
    game.typeText("secret");
    EXPECT_THAT(game.text("passwordBlock/:Label"), testing::Not(testing::HasSubstr("secret")));
    game.tap(":BindingAccountUI/okBtn");
    // The typed password is hidden on the screen and leaves the phone only as its digest. The game
    // then ends when the alert is confirmed, not as soon as the answer arrives.
    EXPECT_EQ(game.request(Command::BindAccount)["password"], passwordDigest("secret"));

    EXPECT_FALSE(engine::Director::instance().hasEnded());
    game.tap(":VNAlertView/okButton");
    EXPECT_TRUE(engine::Director::instance().hasEnded());
}

TEST_F(Option, MusicOffIsStoredAndEffectsStayOn) {
    open();
    const std::string file = engine::files::writablePath() + "settings.json";
    // Read through a dereference, so the file has to exist by the time the page is open. The text
    // is compared as a whole, before and after the tap.
    const std::string before = *engine::files::read(file);
    game.tap("musicButton");

    EXPECT_EQ(dynamic_cast<Button*>(game.get("musicButton"))->pictureName(), "option_musicOff.png");
    EXPECT_NE(engine::files::read(file), before);
    EXPECT_FALSE(SoundController::getInstance()->isBackgroundMusicEnabled());
    EXPECT_TRUE(SoundController::getInstance()->isEffectSoundEnabled());
}

TEST_F(Option, AGiftCodeIsRedeemedOnce) {
    // Kept from before, since the award is checked as a gain of 500 on both counts.
    const int diamonds = UserInfo::getInstance()->getDiamond();
    const int charged = UserInfo::getInstance()->getChargedDiamond();
    const auto redeem = [&](const std::string& code) {
        game.tap("CDkeyBtn");
        game.tap("cdkeyInputBack");
        game.typeText(code);
        game.tap("cdkeyOkBtn");
    };
    open();

    redeem("");
    game.wait("=" + localized("option_cdkey_empty"));
    // The alert and the panel are both closed, because redeem starts again from the button on the
    // page.
    game.tap(":VNAlertView/okButton");
    game.tap("cdkeyCancelBtn");
    EXPECT_TRUE(game.request(Command::RedeemGiftCode).isNull());

    redeem("PATRON");
    EXPECT_TRUE(game.visible(":AwardPopUI"));
    EXPECT_EQ(UserInfo::getInstance()->getDiamond(), diamonds + 500);
    EXPECT_EQ(UserInfo::getInstance()->getChargedDiamond(), charged + 500);
    // The alert does not have to appear, so it is dismissed only when it is there. The page must
    // be free again for the second try.
    if (game.visible(":VNAlertView")) game.tap(":VNAlertView/okButton");
    game.advance(2);
    game.tapAt({10, 10});

    redeem("PATRON");
    // The second use of the code is refused with a single error tip, and the panel stays open for
    // another code.
    EXPECT_EQ(game.posted(Event::ErrorTip), 1);
    EXPECT_TRUE(game.visible("CDkeyPanel"));
}

TEST_F(Option, LoggingOutLeadsToASecondLogin) {
    open();
    game.tap("userCenterBtn");
    game.login();
    // One request comes from the fixture's login and one from the login after logging out.
    EXPECT_EQ(game.posted(Event::RequestChannelLogin), 2);
    EXPECT_FALSE(game.visible(":OptionUI"));
}

TEST_F(Option, ARedemptionWithoutAnAwardStillSetsTheVipLevel) {
    open();
    post(Command::RedeemGiftCode, R"({"ret": 0, "award": {}, "mail_id": [], "vip_level": 9, "charged_diamonds": 7})");

    EXPECT_FALSE(game.visible(":AwardPopUI"));
    EXPECT_FALSE(game.visible(":VNAlertView"));
    EXPECT_EQ(UserInfo::getInstance()->getVipLevel(), 9);
    EXPECT_EQ(UserInfo::getInstance()->getChargedDiamond(), 7);
}

TEST_F(Option, TheAccountButtonFollowsWhatTheChannelOffers) {
    settingsHooks().canLogOut = [] { return false; };
    open();
    EXPECT_FALSE(game.canTap("userCenterBtn"));
    game.tap(":OptionUI/closeButton");

    // Logging out is still switched off here, so the button works only because of the user centre,
    // and it must open that and not log the player out.
    settingsHooks().hasUserCentre = [] { return true; };
    open();
    game.tap("userCenterBtn");
    EXPECT_EQ(game.posted(Event::EnterChannelPlatform), 1);
    EXPECT_EQ(game.posted(Event::RequestChannelLogout), 0);
}

}  // namespace
