/*
 * Leads the player through one guide's steps in an overlay on the scene. Each step waits for the
 * notification named in its table row; finishThisStep then raises m_nowStep and showStep draws the
 * next one. Past the last step currentStep is null, and checkFinish ends the guide in
 * BeginnerGuideModule and dismisses the overlay. Notifications posted on the way may end or move
 * the guide in the middle of a call, so the methods hold a reference to themselves and check the
 * step again after posting.
 */
#include "features/home/ui/BeginnerGuideUI.h"

#include <optional>

#include "data/tables/BeginnerGuideConfigManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/skeleton/Skeleton.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "features/home/ui/DialogueParts.h"
#include "scene/SceneController.h"
#include "toolkit/VNScene.h"

using namespace engine::actions;

namespace {

constexpr float kBoardTextWidth = 400;
constexpr Color4 kStencilColour{0, 255, 0, 255};

// Empty only when width and height are both 0. On a tall display, a hole at y 100 with height 80,
// offset 88 and added height 20 becomes y 188 with height 100.
std::optional<Rect> holeOf(const BeginnerGuideStep& step) {
    Rect hole = step.touchRect;
    if (hole.size.width == 0 && hole.size.height == 0) return std::nullopt;

    if (isTallDisplay()) {
        hole.origin.y += static_cast<float>(step.touchOffsetY_1136);
        hole.size.height += static_cast<float>(step.touchAddH_1136);
    }
    return hole;
}

// Zero in the table means that nothing is posted. Otherwise the number is both the id and the
// payload.
void announce(int notification) {
    if (notification != 0) post(NotificationId(notification), notification);
}

}  // namespace

BeginnerGuideUI* BeginnerGuideUI::create(const BeginnerGuideConfig& guide) {
    const RefPtr<vorn::VNScene> scene(SceneController::getInstance()->getScene());
    if (!scene) return nullptr;

    auto* overlay = engine::make<BeginnerGuideUI>(guide);
    overlay->showStep();
    scene->addLayer(overlay, vorn::NEWUSER_LAYER);
    return overlay;
}

BeginnerGuideUI::BeginnerGuideUI(const BeginnerGuideConfig& guide) : m_config(guide) {
    useResource("res/BeginnerGuide/armatures/NewbieGuide_SpecialEffects0.plist");
    useResource("res/BeginnerGuide/armatures/NewbieGuide_SpecialEffects.ExportJson");
    useResource("res/BeginnerGuide/BeginnerGuide0.plist");

    addLayout("res/BeginnerGuide/BeginnerGuide.ExportJson");
    find<Label>("infoTextLabel")->setArea({kBoardTextWidth, 0});
    setVisible("touchFrame", true)->setOpacity(0);
    onTap("nextButton", [this] { clickNextStep(); });
    // Inverted, the clip draws everything except the stencil, which cuts the hole out of the dark
    // mask.
    find<Layout>("clipBackView")->setClipInverted(true);
    find("arrowAnimPanel")->addChild(createNextArrow());

    m_handArmature = Skeleton::create("NewbieGuide_SpecialEffects");
    m_handArmature->setName("guideHand");
    m_handArmature->setPosition(engine::designSize().center());
    m_handArmature->setVisible(false);
    addChild(m_handArmature);
}

BeginnerGuideUI::~BeginnerGuideUI() {
    // The module holds a plain pointer to the running overlay, which would dangle if this were
    // left out.
    guides().forgetOverlay(this);
}

Guide BeginnerGuideUI::getNowGuidingID() const {
    return Guide(m_config.ID);
}

// Null once m_nowStep equals the number of steps, which is how a guide that has run out is
// recognised.
const BeginnerGuideStep* BeginnerGuideUI::currentStep() const {
    return m_nowStep < std::ssize(m_config.guideSteps) ? &m_config.guideSteps[m_nowStep] : nullptr;
}

void BeginnerGuideUI::setNowStepAndShow(int step) {
    if (step < 0 || step >= std::ssize(m_config.guideSteps)) return;

    m_nowStep = step;
    showStep();
}

void BeginnerGuideUI::dismiss() {
    // Set first, so that a showStep or finishThisStep still running further up the call stack
    // stops when it gets control back.
    m_dismissed = true;
    stopObservingAll();
    closePopup(this, vorn::NEWUSER_LAYER);
}

void BeginnerGuideUI::showStep() {
    const RefPtr<BeginnerGuideUI> self(this);
    const BeginnerGuideStep* step = currentStep();

    // Whoever hears this may end the guide, or move it on.
    announce(step->enterSendNotification);
    // A listener that moved the guide has already had its step drawn; going on would paint the old
    // step over it.
    if (m_dismissed || step != currentStep()) return;

    // Drops the former step's observer, or its notification would also finish this step.
    stopObservingAll();
    observe(NotificationId(step->finishNotification), [this] { finishThisStep(); });

    showBoard(*step);
    showMask(*step);
    showHole(*step);
    showPortrait(step->heroIDforImage);
    showHand(*step);
    if (guides().playsStepSounds()) playCurrentSound();
}

void BeginnerGuideUI::showBoard(const BeginnerGuideStep& step) {
    setVisible("infoBoard", step.showInfoBoard);
    find("nextButton")->setTouchable(step.showInfoBoard);
    if (step.showInfoBoard) setText("infoTextLabel", step.infoBoardText);
}

void BeginnerGuideUI::showMask(const BeginnerGuideStep& step) {
    Widget* mask = find("backMaskCover");
    // Fading in only from 0 keeps the mask steady across several dark steps. The running fade is
    // stopped before clearing, or it would raise the opacity again.
    if (!step.darkScreen) {
        mask->stopAllActions();
        mask->setOpacity(0);
    } else if (mask->opacity() == 0) {
        mask->runAction(fadeIn(0.3f));
    }
}

void BeginnerGuideUI::showHole(const BeginnerGuideStep& step) {
    const auto hole = holeOf(step);
    auto* clip = find<Layout>("clipBackView");
    // Without a hole clipping is off, so the mask covers the whole screen.
    clip->setClipping(hole.has_value());

    Widget* frame = find("touchFrame");
    frame->stopAllActions();
    frame->setOpacity(0);
    if (!hole) return;

    auto* stencil = engine::DrawNode::create();
    stencil->drawRect(*hole, kStencilColour);
    clip->setStencil(stencil);

    // The frame keeps to the table's own rectangle, also on tall screens.
    frame->setPosition(step.touchRect.origin - Vec2{1, 1});
    frame->setSize({step.touchRect.size.width + 2, step.touchRect.size.height + 2});
    if (step.darkScreen) frame->runAction(repeatForever(sequence({fadeIn(0.5f), delay(0.7f), fadeOut(0.5f)})));
}

void BeginnerGuideUI::showPortrait(int heroId) {
    if (heroId != 0) {
        showHeroHead(find<ImageView>("heroHeadImage"), heroId);
    } else {
        setVisible("infoImageView", false);
    }
}

void BeginnerGuideUI::showHand(const BeginnerGuideStep& step) {
    m_handArmature->setVisible(!step.animName.empty());
    if (step.animName.empty()) return;

    const bool tall = isTallDisplay();
    // A tall display falls back to the common animation when it has none of its own; the height
    // offset applies in both cases.
    m_handArmature->play(tall && !step.animName_1136.empty() ? step.animName_1136 : step.animName);
    setHandPoint(step.infoImagePosition + Vec2{0, tall ? static_cast<float>(step.animOffsetY_1136) : 0});
}

void BeginnerGuideUI::setHandPoint(Vec2 point) {
    m_handArmature->setPosition(point);
}

void BeginnerGuideUI::playCurrentSound() {
    if (const BeginnerGuideStep* step = currentStep()) speak(step->sound);
}

void BeginnerGuideUI::clickNextStep() {
    // Does not advance by itself: the step ends only if this event is the one it waits for.
    post(Event::GuideNextStep);
}

void BeginnerGuideUI::finishThisStep() {
    const RefPtr<BeginnerGuideUI> self(this);
    const BeginnerGuideStep* ended = currentStep();
    if (!ended) return;

    // Raised before the notification goes out, so a listener that asks for the step already gets
    // the next one.
    ++m_nowStep;
    if (const BeginnerGuideStep* next = currentStep()) {
        announce(ended->endSendNotification);
        if (!m_dismissed && next == currentStep()) showStep();
    } else if (vorn::VNScene::running() == SceneController::getInstance()->getScene()) {
        // The guide ends before its last notification, so a listener can start another; the module
        // shows none while one runs.
        checkFinish();
        announce(ended->endSendNotification);
    }
    // Under another scene, the guide ends when its own comes back.
}

void BeginnerGuideUI::checkFinish() {
    // The second test keeps a guide that was already dismissed from being finished again.
    if (currentStep() || m_dismissed) return;

    guides().finishGuide(getNowGuidingID());
    dismiss();
}

// With no step left, every touch passes; with a step but no hole, none does.
bool BeginnerGuideUI::letsThrough(Vec2 point) const {
    if (!currentStep()) return true;

    const auto hole = holeOf(*currentStep());
    return hole && hole->contains(point);
}

bool BeginnerGuideUI::onTouchBegan(const engine::Touch& touch) {
    // Catches a guide whose last step ended under another scene: the first touch back here
    // finishes it, and that touch then passes through.
    checkFinish();
    return !letsThrough(touch.location) && Screen::onTouchBegan(touch);
}
