/*
 * Plays a story step by step, each step choosing its own arrangement of text, portrait, buttons
 * and animation. A tap calls next, which raises m_stepIndex and either shows the new step or posts
 * the end of the story. showCurrentStep first arranges the panel for the step's kind, then adds
 * portrait, words and sound, and posts the step's notification last. Animations on the stage live
 * in "animPanel", and m_mascot points to one of them, so both are cleared together.
 */
#include "features/home/ui/StoryLayerUI.h"

#include "base/TextColour.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/StoryTables.h"
#include "engine/action/Actions.h"
#include "engine/skeleton/Skeleton.h"
#include "features/heroes/model/HeroesModule.h"
#include "features/home/ui/DialogueParts.h"
#include "toolkit/VNLabel.h"

using namespace engine::actions;

namespace {

// A step's "heroImageID": up to kLastMascotPose it names one of the mascot's animations, from 1; above that, a hero.
constexpr int kLastMascotPose = 100;
constexpr int kLeadHero = 99999;

constexpr float kMiddleX = 320;
constexpr float kTextTop = 60;
constexpr float kTextSize = 24;

// The special id 99999 stands for the first hero of the current line-up, or gives 0 when the
// line-up is empty. Other ids pass through unchanged.
int heroOf(const StoryStep& step) {
    if (step.heroImageID != kLeadHero) return step.heroImageID;

    const Heroes lineUp = HeroesModule::getInstance()->getHeroesOnStage();
    return lineUp.empty() ? 0 : lineUp.front()->m_id;
}

void placeText(VNLabel* label, float left, float width) {
    label->setPosition({left, kTextTop});
    label->setFitWidth(width);
}

}  // namespace

StoryLayerUI* StoryLayerUI::create(int storyId) {
    auto* panel = engine::make<StoryLayerUI>(storyId);
    // The first step's sound and notification go out here, before the caller has received the
    // panel.
    panel->showCurrentStep();
    return panel;
}

StoryLayerUI::StoryLayerUI(int storyId)
    : m_story(StoryConfigManager::getInstance()->getConfigByID(storyId)),
      m_textLabel(VNLabel::create()),
      m_nextArrow(createNextArrow()) {
    useResource("res/Module/StoryLayer/StoryLayer0.plist");
    useResource("res/Module/StoryLayer/NotCompress/StoryLayer1.plist");
    useResource("res/Module/StoryLayer/Anim/TheCartoonCatAction_Texiao0.plist");
    useResource("res/Module/StoryLayer/Anim/TheCartoonCatAction_Texiao.ExportJson");

    addLayout("res/Module/StoryLayer/StoryLayer.ExportJson");
    setTint("nameLabel", TextColour::getColour(TextColour::WHITE));
    // Three widgets lead to the same next(); arrangeFor decides which of them the current step
    // offers.
    for (const char* button : {"researchBtn", "textBack", "missionBtn"}) onTap(button, [this] { next(); });

    Widget* textBack = find("textBack");
    m_textLabel->setName("storyText");
    m_textLabel->setFontSize(kTextSize);
    m_textLabel->setAnchor({0, 1});
    textBack->addChild(m_textLabel);
    // For a text panel of 600 by 200 this gives x = 250 and y = -70.
    m_nextArrow->setPosition({textBack->size().width / 2 - 50, 30 - textBack->size().height / 2});
    textBack->addChild(m_nextArrow);
}

void StoryLayerUI::next() {
    // The index rises before the test. With three steps, two taps show steps 1 and 2, and the
    // third makes it 3 and ends the story. A missing story ends on the first call.
    if (m_story && ++m_stepIndex < std::ssize(m_story->storySteps)) {
        showCurrentStep();
    } else {
        post(Event::StoryEnded);
    }
}

void StoryLayerUI::removeAnim() {
    clearAnimations();

    Widget* picture = find("backImage");
    picture->runAction(sequence({scaleTo(0.2f, 0.1f), call([picture] {
                                     // The full scale is restored while the picture disappears, so
                                     // a later search result doesn't open at a tenth of its size.
                                     picture->setScale(1);
                                     picture->setVisible(false);
                                 })}));
}

void StoryLayerUI::setAwaitsTap(bool awaits) {
    find("textBack")->setTouchable(awaits);
    m_nextArrow->setVisible(awaits);
}

void StoryLayerUI::showCurrentStep() {
    if (!m_story || m_stepIndex >= std::ssize(m_story->storySteps)) return;

    const StoryStep& step = m_story->storySteps[m_stepIndex];
    const Kind kind{step.showType};
    // A kind outside the enum keeps the previous step's arrangement. The comparisons here and in
    // arrangeFor depend on the order of the enumerators, so a new kind can't be put in just
    // anywhere.
    if (kind >= Kind::Dialogue && kind <= Kind::MissionList) arrangeFor(kind);

    if (kind >= Kind::Spirit) {
        showHeadPortrait(step);
    } else {
        showLargePortrait(step, kind == Kind::Dialogue || kind == Kind::Waiting);
    }
    showWords(step);
    if (!step.sound.empty()) m_stepSoundId = speak(step.sound);
    // Posted last, so that an owner who stages the step itself finds the portrait and words
    // already in place.
    if (step.notificationID != 0) post(NotificationId(step.notificationID));
}

void StoryLayerUI::arrangeFor(Kind kind) {
    // Only these two kinds go on by a tap on the text from the start. Spirit allows it once its
    // opening has played, Research and MissionList have their own buttons, and Waiting leaves it
    // to the owner.
    setAwaitsTap(kind == Kind::Dialogue || kind == Kind::SearchResult);
    setVisible("backImage", kind == Kind::SearchResult);
    setShown("researchBtn", kind == Kind::Research);
    setVisible("listPanel", kind == Kind::MissionList);
    find("missionBtn")->setTouchable(kind == Kind::MissionList);

    Widget* textBack = find("textBack");
    textBack->setPosition({kMiddleX, kind <= Kind::Research ? 275.f : 240.f});
    // Dialogue and Waiting leave here without clearing the stage, so a mascot can carry on from
    // one step to the next.
    if (kind <= Kind::Waiting) return textBack->setVisible(true);

    // Must come before the show calls below, which fill the same stage.
    clearAnimations();
    if (kind == Kind::Spirit) showSpirit();
    if (kind == Kind::SearchResult) showSearchResult();
    if (kind == Kind::MissionList) showMissionList();
}

void StoryLayerUI::showSpirit() {
    useResource("res/Module/StoryLayer/Anim/TheSpiritAppeared_Texiao0.plist");
    useResource("res/Module/StoryLayer/Anim/TheSpiritAppeared_Texiao.ExportJson");

    Skeleton* spirit = stage("TheSpiritAppeared_Texiao", {kMiddleX, 568});
    spirit->play(0);
    const auto showGhostAnimPart2 = [this, spirit] {
        // arrangeFor has switched taps off for this kind; they come on only now, as the second
        // movement begins.
        setAwaitsTap(true);
        spirit->play(1);
    };
    spirit->runAction(sequence({delay(0.166f), call(showGhostAnimPart2)}));
}

void StoryLayerUI::showSearchResult() {
    const Widget* picture = setImage("backImage", "StoryLayer_searchDone.png");

    Skeleton* light = stage("EquipmentLvUp_Jiesuan", {kMiddleX, picture->positionY() - 165});
    light->play("Animation1");
    light->runAction(sequence({delay(11.f / 30), call([light] { light->play("Animation1_Copy1"); })}));
}

void StoryLayerUI::showMissionList() {
    useResource("res/Module/StoryLayer/Anim/testEffect/SetSurroundAura_LIzi.plist");
    useResource("res/Module/StoryLayer/Anim/testEffect/DeterminedToBecome_Texiao.ExportJson");

    // Replaces the height of 240 that arrangeFor has just set, so it has to run after it.
    find("textBack")->setPositionY(isTallDisplay() ? 920 : 810);
    auto* aura = Skeleton::create("DeterminedToBecome_Texiao");
    aura->play(0);
    find("textEffectPanel")->addChild(aura);
}

// `ownsStage` is false for a step whose kind has already decided what moves behind the text.
void StoryLayerUI::showLargePortrait(const StoryStep& step, bool ownsStage) {
    const auto* heroes = HeroConfigManager::getInstance();
    const bool showsHero = step.heroImageID > kLastMascotPose;
    setVisible("heroImage", showsHero && heroes->getConfigByHeroID(heroOf(step)));
    if (showsHero) heroes->setHeroImageForImageView(find<ImageView>("heroImage"), heroOf(step));

    if (ownsStage && !showsHero && step.heroImageID > 0) {
        // Poses count from 1 in the table and from 0 in the skeleton: an id of 3 plays animation
        // 2. An id of 100 is still a pose, 101 already a hero, and 0 shows neither and clears the
        // stage.
        showMascot(step.heroImageID - 1);
    } else if (ownsStage) {
        clearAnimations();
    }
    setVisible("heroHeadPanel", false);
    placeText(m_textLabel, -280, 560);
}

void StoryLayerUI::showHeadPortrait(const StoryStep& step) {
    setVisible("heroImage", false);
    setVisible("heroHeadPanel", true);
    showHeroHead(find<ImageView>("heroHeadImage"), heroOf(step));
    // The text starts further right to leave room for the head, but ends where the wide one does:
    // -120 + 400 and -280 + 560 both give 280.
    placeText(m_textLabel, -120, 400);
}

void StoryLayerUI::showMascot(int animation) {
    if (!m_mascot) {
        clearAnimations();
        m_mascot = stage("TheCartoonCatAction_Texiao", find("heroImage")->position());
        m_mascot->setName("mascot");
    }
    // A step that repeats the pose lets the animation run on instead of starting it again.
    if (m_mascot->movementIndex() != animation) m_mascot->play(animation);
}

void StoryLayerUI::showWords(const StoryStep& step) {
    setVisible("topBack", !step.title.empty());
    if (!step.title.empty()) setText("titleLabel", step.title);
    setVisible(setText("nameLabel", step.heroName), !step.heroName.empty());

    // Each step starts in white, so colours from an earlier step don't linger; colorJson is
    // applied on top.
    m_textLabel->setText(step.text, TextColour::getColour(TextColour::WHITE));
    if (!step.colorJson.empty()) m_textLabel->setColorWithJson(step.colorJson);
}

void StoryLayerUI::clearAnimations() {
    find("animPanel")->removeAllNodes();
    // The mascot was a child of the panel just emptied. A pointer left here would make showMascot
    // skip building a new one.
    m_mascot = nullptr;
}

Skeleton* StoryLayerUI::stage(const std::string& name, Vec2 position) {
    auto* skeleton = Skeleton::create(name);
    skeleton->setPosition(position);
    find("animPanel")->addChild(skeleton);
    return skeleton;
}
