// The first login: the stories and the entrance of the page. The opening guide's steps call for each in turn.

#include "features/home/ui/HomePageUI.h"

#include "base/TextColour.h"
#include "data/player/UserInfo.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/action/Actions.h"
#include "engine/skeleton/Skeleton.h"
#include "features/home/ui/StoryLayerUI.h"
#include "toolkit/VNLabel.h"

using namespace engine::actions;

namespace {

// The values are the story ids handed to StoryLayerUI::create, so they run from 1 and their order
// matters.
enum Story { kAwakening = 1, kSecondStory, kThirdStory };

// In seconds, the time the opening animation is left to play before it is removed.
constexpr float kAwakeningTime = 6;

// The entrance
constexpr float kMoveTime = 0.35f;
constexpr float kPause = 0.25f;
// Each arriving button starts this much after the one before it, in the order of the list below.
constexpr float kStagger = 0.075f;
constexpr float kEase = 1.5f;
constexpr std::array kArrivingButtons{"yanjiuBtn", "duanzaoBtn",  "yuchangBtn",
                                      "jingjiBtn", "feedHeroBtn", "shangdianBtn"};

// A skeleton keeps its frames, so its files are loaded only while it is made.
Skeleton* playOver(StoryLayerUI& story, const std::string& folder, const std::string& name, Vec2 position) {
    // Must outlive the create call below, which needs the loaded files. They are let go on return.
    HeldResources files;
    files.hold(folder + name + "0.plist");
    files.hold(folder + name + ".ExportJson");

    auto* effect = Skeleton::create(name);
    effect->setPosition(position);
    effect->play();
    story.effectPanel()->addChild(effect);
    return effect;
}

// Waits 0.35 + 0.25 = 0.6 seconds at double size, then fades in while shrinking for 0.35, and so
// lands after 0.95 seconds. The fade also undoes the zero opacity set by
// clearStageForIntroduction.
void dropIn(Widget* button, float finalScale) {
    button->setScale(2);
    button->stopAllActions();
    button->runAction(
        sequence({delay(kMoveTime + kPause), spawn({fadeIn(kMoveTime), scaleTo(kMoveTime, finalScale)})}));
}

// The wait comes before the move, so several widgets can be started in one go and still arrive one
// after another.
engine::Action* springTo(Vec2 position, float wait) {
    return sequence({delay(wait), easeElasticOut(moveTo(kMoveTime, position), kEase)});
}

}  // namespace

void HomePageUI::observeIntroduction() {
    observe(Event::ShowFirstGuideAnimation, [this] { showFirstGuideAnim(); });
    observe(Event::ShowSkillGuide, [this] { showSkillGuide(); });
    observe(Event::PlaySecondStory, [this] { playStory(kSecondStory); });
    observe(Event::PlayThirdStory, [this] { playStory(kThirdStory); });
    observe(Event::MascotDisappears, [this] { showOrHideHero(false); });
    observe(Event::MascotAppears, [this] { showOrHideHero(true); });
    observe(Event::ShowHomeUI, [this] { showHomeUI(); });
}

// The last story's portrait stands in for the lead hero until the page is next built.
void HomePageUI::clearStageForIntroduction() {
    // Puts the page where showHomeUI expects to find it: the main panel low, the mail and charge
    // buttons transparent, the awards box 100 to the right. A start position changed here alters
    // the entrance there.
    find("mainPanel")->setPositionY(-150);
    for (const char* name : {"emalBtn", "chargeBtn"}) {
        find(name)->setTouchable(false);
        find(name)->setOpacity(0);
    }
    setShown("firstChargeBtn", false);
    find("heroLevel1")->setOpacity(0);
    setVisible("heroImage1", false);
    find("awardbg")->setPosition({100, 0});

    post(Event::HideHeader);
    post(Event::HideBottomBar);
}

// An earlier story's panel stays beneath.
void HomePageUI::playStory(int storyId) {
    // The field names the newest story only. The older panels live on as children of storyPanel.
    m_storyLayer = StoryLayerUI::create(storyId);
    find("storyPanel")->addChild(m_storyLayer);
}

void HomePageUI::showFirstGuideAnim() {
    playStory(kAwakening);
    // The callback below keeps this pointer rather than the field, so it acts on this story even
    // if another has replaced it by then.
    StoryLayerUI* story = m_storyLayer;
    // The nickname comes first in orange and the greeting is added after it in white, so setText
    // has to precede addText.
    story->textLabel()->setText(UserInfo::getInstance()->getNickName(), TextColour::getColour(TextColour::ORANGE));
    story->textLabel()->addText(localized("beginnerGuide_home"), TextColour::getColour(TextColour::WHITE));

    const auto firstGuideAnimDone = [story] {
        post(Event::GuideNextStep);
        story->setAwaitsTap(true);
    };
    playOver(*story, "res/BeginnerGuide/armatures/", "OpenYourEyesAndSeeTheWorld_Texiao", {320, 568})
        ->runAction(sequence({delay(kAwakeningTime), removeSelf(), call(firstGuideAnimDone)}));
}

void HomePageUI::showSkillGuide() {
    post(Event::SlideBottomBarIn);
    post(Event::GuideNextStep);
}

// The mascot comes and goes in a puff of smoke.
void HomePageUI::showOrHideHero(bool visible) {
    StoryLayerUI* story = m_storyLayer;
    // Without a story there is no mascot to swap, and the event is ignored.
    if (!story) return;

    // Runs 0.17 seconds into the smoke, so the change happens behind it. The story may have no
    // mascot, hence the check.
    const auto swap = [story, visible] {
        if (story->mascot()) story->mascot()->setVisible(visible);
    };
    playOver(*story, "res/Module/StoryLayer/Anim/", "NinjaSmoke_Effects", {320, 400})
        ->runAction(sequence({delay(0.17f), call(swap), delay(0.5f), removeSelf()}));
}

void HomePageUI::showHomeUI() {
    post(Event::GuideNextStep);

    // Everything here is started at once and kept in order by delays alone: the panel rises first,
    // the two buttons drop in, the awards box springs back after 0.85 seconds, and the row of
    // buttons follows from 1.1 seconds.
    Widget* panel = find("mainPanel");
    panel->stopAllActions();
    panel->runAction(easeOut(moveTo(kMoveTime, {320, 435}), kEase));

    dropIn(find("emalBtn"), 0.75f);
    dropIn(find("chargeBtn"), 1);

    find("awardbg")->stopAllActions();
    find("awardbg")->runAction(springTo({0, 0}, 2 * kPause + kMoveTime));

    float wait = 3 * kPause + kMoveTime;
    for (const char* name : kArrivingButtons) {
        Widget* button = find(name);
        // The target is read before the button is moved 640 to the right. The other way round, it
        // would spring to its place off the page.
        button->runAction(springTo(button->position(), wait));
        button->setPositionX(button->positionX() + 640);
        wait += kStagger;
    }

    const auto showHomeUI2 = [] {
        post(Event::SlideBottomBarIn);
        post(Event::SlideHeaderIn);
    };
    runAction(sequence({delay(kMoveTime), call(showHomeUI2)}));
    // The loop adds one stagger too many, so it is taken off again. Six buttons start at 1.1 to
    // 1.475 seconds, and the last has arrived at 1.475 + 0.35 = 1.825, when the guide may go on.
    runAction(sequence({delay(wait - kStagger + kMoveTime), call([this] { showHomeUIAnimDone(); })}));
}

void HomePageUI::showHomeUIAnimDone() {
    post(Event::GuideNextStep);
    // The story panel is still there above the page, so its first widget gives up its touches to
    // let the buttons be used.
    if (m_storyLayer) m_storyLayer->widgets().front()->setTouchable(false);
}
