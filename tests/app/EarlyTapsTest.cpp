#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "base/Command.h"
#include "base/Event.h"
#include "base/ModuleName.h"
#include "base/Notifications.h"
#include "engine/ui/Widget.h"
#include "features/heroes/model/HeroesModule.h"
#include "features/social/ui/OtherInfoUI.h"
#include "toolkit/Popups.h"
#include "toolkit/TouchPriority.h"
#include "tools/drive/Session.h"

namespace {

constexpr UserId kStranger = 424242;
constexpr int kRefused = 1;

// A screen that binds its buttons at once and draws itself from an answer, opened with that answer refused so that
// it stays as laid out, and one button tapped where a player would tap it.
struct EarlyTap {
    const char* what;
    Command answer;
    std::function<void(drive::Session&)> open;
    const char* button;
    bool hidden;  // tapped at its place, for whatever lies there takes the touch
    std::function<void(drive::Session&)> check;
    std::function<void(drive::Session&)> close;
};

int timesSent(const drive::Session& game, Command command) {
    return static_cast<int>(std::ranges::count(game.sent(), command));
}

// With its information panel slid in.
void openStrangersProfile(drive::Session& game) {
    openPopup(OtherInfoUI::create(kStranger), vorn::POPUP_LAYER);
    game.settle();
    game.tap("showInfoButton");
    game.advance(0.5f);
}

void closeProfile(drive::Session& game) {
    game.tap(":OtherInfoUI/title/closeBtn");
}

TEST(EarlyTaps, AScreenStillWaitingForItsAnswerTakesTapsSafely) {
    drive::Session game({.veteran = true});
    game.login();
    game.allowWarning("refused");

    const EarlyTap cases[] = {
        {"writing a signature", Command::PlayerProfile, openStrangersProfile, "signBtn", false,
         [](drive::Session& game) { EXPECT_FALSE(game.visible("setSignBtn")); }, closeProfile},
        {"ending a signature", Command::PlayerProfile, openStrangersProfile, "setSignBtn", true,
         [](drive::Session& game) { EXPECT_EQ(timesSent(game, Command::SetSignature), 0); }, closeProfile},
        {"the settings, under the hidden unfriending", Command::PlayerProfile, openStrangersProfile, "showOptionBtn",
         false,
         [](drive::Session& game) {
             EXPECT_FALSE(game.visible(":VNAlertView"));
             EXPECT_TRUE(game.visible(":OptionUI"));
         },
         [](drive::Session& game) {
             game.tap(":OptionUI/closeButton");
             closeProfile(game);
         }},
    };
    for (const EarlyTap& early : cases) {
        SCOPED_TRACE(early.what);
        game.control("fault", json::object({{"command", static_cast<int>(early.answer)}, {"refuse", kRefused}}));
        early.open(game);
        if (early.hidden) {
            game.tapAt(dynamic_cast<engine::ui::Widget&>(*game.get(early.button)).worldCenter());
            game.settle();
        } else {
            game.tap(early.button);
        }
        early.check(game);
        early.close(game);
        game.settle();
    }
}

// Timers that outlive what they show: a second breakthrough's answer while the first is shown, and a tap on the
// cover that takes both effects before the second one's reveal.
TEST(EarlyTaps, ASecondBreakthroughFindsItsEffectGone) {
    drive::Session game({.veteran = true});
    game.login();
    game.open(ModuleName::MODULE_CHURCH);
    Hero* hero = HeroesModule::getInstance()->getHeroByOnStagePos(0);
    ASSERT_NE(hero, nullptr);
    post(Event::BrokenThrough, hero);
    game.advance(1.0f);
    post(Event::BrokenThrough, hero);
    game.advance(1.0f);  // the first effect is revealed, and the cover takes a tap
    game.tap(":ChurchUI/inputCover");
    game.advance(2.0f);  // the second effect's reveal comes with nothing to show
    EXPECT_EQ(game.module(), ModuleName::MODULE_CHURCH);
}

}  // namespace
