/*
 * Builds the home screen from its layout, keeps three hero cards in step with the line-up and
 * animates the screen frame by frame. The constructor subscribes to events and loads the layout
 * before it sets up the parts, since they look their widgets up by name. It then lets the state of
 * the opening guide choose between the line-up hint and a cleared stage. Frame updates start a
 * second after entering has finished and stop in onExit; they shift the background with the
 * device's tilt and let a hero speak now and then.
 */
#include "features/home/ui/HomePageUI.h"

#include "base/Format.h"
#include "data/tables/HeroConfigManager.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/io/TextureCache.h"
#include "engine/scene/Director.h"
#include "features/battle/view/CardActionsFactory.h"
#include "features/heroes/model/HeroesModule.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "features/home/model/FunctionUnlockModule.h"
#include "scene/SceneController.h"

using namespace engine::actions;

namespace {

constexpr float kLeadHeroScale = 0.9f;
constexpr float kSideHeroScale = 0.75f;
constexpr float kStageY = 430;      // where the cards stand
constexpr float kCardRoom = 400;    // a taller card sinks behind the main panel
constexpr double kTiltFactor = 50;  // points for each unit of the attitude

constexpr float kVoicePeriod = 30;
constexpr float kBubbleTime = 4;

const Hero* heroAt(int slot) {
    return HeroesModule::getInstance()->getHeroByOnStagePos(slot);
}

}  // namespace

HomePageUI* HomePageUI::create() {
    return engine::make<HomePageUI>();
}

HomePageUI::HomePageUI() {
    SceneController::getInstance()->setHomeInitModule(ModuleName::MODULE_HOME_PAGE);
    observe(Event::LineUpChanged, [this] { heroOnStageChanged(); });
    observe(Event::UnlocksChanged, [this] { checkUnlockState(); });
    observe(Event::CheckChurchUnlock, [this] { checkChurchUnlock(); });
    observe(Event::GuildInfoLoaded, [this] { getGuildInfoCall(); });
    observeIntroduction();
    post(Event::ShowTabBar);
    post(Event::ShowHeader);

    addLayout("res/Module/HomePage/HomeScene_1.ExportJson");
    // followTilt measures each shift from this resting place, so the offsets don't add up from
    // frame to frame.
    m_bgPosition = find("bg")->position();
    setUpHeroes();
    setUpFeatureButtons();
    setUpRewardRow();
    setUpChargeButtons();

    guides().startGuide(Guide::Opening);
    // Asked only after the attempt to start the guide. A guide that runs but is past step 1 gets
    // neither the hint nor a cleared stage.
    if (!guides().isRunning(Guide::Opening)) {
        showLineUpHint();
    } else if (guides().stepOf(Guide::Opening) <= 1) {
        clearStageForIntroduction();
    }
}

HomePageUI::~HomePageUI() {
    stopObservingAll();
    post(Event::HideHeader);
}

void HomePageUI::onEnter() {
    checkUnlockState();
    post(Event::GuideHomePageEntered);
}

void HomePageUI::onEnterFinished() {
    engine::Director::instance().purgeCachedData();
    engine::ui::purgeLayoutCache();
    engine::TextureCache::instance().removeUnused();

    checkChurchUnlock();
    m_motion.startUpdate();
    // The sensor gets a second's head start, so followTilt doesn't read it in the very frame that
    // switches it on.
    scheduleOnce("startUpdate", 1, [this] { scheduleUpdate(); });
}

void HomePageUI::onExit() {
    m_motion.stopUpdate();
    unscheduleUpdate();
}

void HomePageUI::update(float seconds) {
    followTilt();
    updateVoices(seconds);
}

ImageView* HomePageUI::addDot(Widget* button, Vec2 position, const char* picture) {
    auto* dot = ImageView::create(picture);
    dot->setName("tip");
    dot->setPosition(position);
    button->addChild(dot);
    return dot;
}

void HomePageUI::setUpHeroes() {
    find("heroImage1")->setScale(kLeadHeroScale);
    find("heroImage1")->runAction(CardActionsFactory::getBreatheAction(kLeadHeroScale, 2));
    find("heroImage2")->setScale(-kSideHeroScale, kSideHeroScale);
    find("heroImage3")->setScale(kSideHeroScale);
    heroOnStageChanged();

    for (int slot = 0; slot < kLineUpSlots; ++slot) {
        m_sayBubbles[slot] = setVisible(formatText("saySomething%d", slot), false);
        m_sayBubbles[slot]->runAction(repeatForever(sequence({rotateTo(0.1f, -10), rotateTo(0.1f, 10)})));
    }
}

void HomePageUI::heroOnStageChanged() {
    const auto* table = HeroConfigManager::getInstance();
    float standY = kStageY;

    for (int slot = 0; slot < kLineUpSlots; ++slot) {
        const Hero* hero = heroAt(slot);
        // A hero whose id has no table entry counts as an empty place: card and level badge are
        // both hidden.
        const bool shown = hero && table->getConfigByHeroID(hero->m_id);
        auto* card = find<ImageView>(formatText("heroImage%d", slot + 1));
        Widget* badge = setVisible(formatText("heroLevel%d", slot + 1), shown);
        card->setVisible(shown);
        if (!shown) continue;

        table->setHeroImageForImageView(card, hero->m_id);
        // Slot 0 must come first, because its height settles standY for the whole row. A lead card
        // 500 high at scale 0.9 takes 450, which is 50 over the room of 400; with no extra display
        // height the row drops from 430 to 380. A card that fits lowers nothing.
        if (slot == 0) standY -= std::max(0.f, card->size().height * card->scaleY() - kCardRoom - extraDisplayHeight());
        card->setPositionY(standY);

        auto* level = BitmapLabel::create("res/Module/UserInfoHead/userinfo_levelnumbers.fnt");
        level->setText(formatText(":%d", hero->m_level));
        level->setPosition({0, 2});
        // Without this, each line-up change would lay another number over the last.
        badge->removeAllChildren();
        badge->addChild(level);
    }
}

void HomePageUI::showLineUpHint() {
    const bool secondFree = unlocks().functionEnable(Feature::SecondLineUpSlot) && !heroAt(1);
    const bool thirdFree = unlocks().functionEnable(Feature::ThirdLineUpSlot) && !heroAt(2);
    if (!secondFree && !thirdFree) return;

    // The hint stands where the free place is, not over a hero.
    Widget* hint = setVisible("onstageHint", true);
    // When both places are free, the second one wins.
    hint->setPositionX(find(secondFree ? "heroImage2" : "heroImage3")->positionX());
    hint->runAction(repeatForever(sequence({easeOut(fadeIn(1), 1.5f), delay(1), easeIn(fadeOut(1), 1.5f)})));
}

void HomePageUI::followTilt() {
    const Attitude tilt = m_motion.getNowQuaternion();
    // The axes cross over: a tilt.y of 0.2 moves the background 10 points to the left, while
    // tilt.x moves it up or down.
    find("bg")->setPosition({static_cast<float>(m_bgPosition.x - tilt.y * kTiltFactor),
                             static_cast<float>(m_bgPosition.y + tilt.x * kTiltFactor)});
}

// The timer runs on while a bubble stands, so lines come a whole period apart.
void HomePageUI::updateVoices(float seconds) {
    m_voiceTimer += seconds;
    if (m_voiceTimer > kVoicePeriod && !m_voiceShown) {
        // Reset before a hero speaks, so that the check below can't close the new bubble in the
        // same frame. While a guide is on, the period passes in silence and the next chance comes
        // 30 seconds later.
        m_voiceTimer = 0;
        if (!guides().isOnGuiding()) letAHeroSpeak();
    }
    if (m_voiceTimer > kBubbleTime && m_voiceShown) {
        for (Widget* bubble : m_sayBubbles) bubble->setVisible(false);
        m_voiceTimer = kBubbleTime;
        m_voiceShown = false;
    }
}

void HomePageUI::letAHeroSpeak() {
    const auto* table = HeroConfigManager::getInstance();
    std::vector<int> speakers;
    for (int slot = 0; slot < kLineUpSlots; ++slot) {
        // The same test as in heroOnStageChanged, so a place with a hidden card has no voice.
        if (heroAt(slot) && table->getConfigByHeroID(heroAt(slot)->m_id)) speakers.push_back(slot);
    }
    if (speakers.empty()) return;

    const int slot = speakers[engine::random::below(static_cast<int>(speakers.size()))];
    const auto& lines = table->getAllSounds(heroAt(slot)->m_id);
    const std::string& line = lines[engine::random::below(static_cast<int>(lines.size()))];
    // An empty line leaves m_voiceShown false: no bubble opens, and the timer runs on for another
    // period.
    if (line.empty()) return;

    playSound(line);
    m_voiceShown = true;
    m_sayBubbles[slot]->setVisible(true);
}
