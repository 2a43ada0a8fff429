/*
 * Builds a layer that takes touches at the given priority and can carry a grey veil, a turning
 * spinner or both. Each is a child made by its own call, and the flag decides whether it is
 * visible.
 */
#include "toolkit/VNShieldLayer.h"

#include "engine/action/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr engine::Color4 kVeilColor{100, 100, 100, 100};
constexpr engine::Size kVeilSize{640, 1186};
constexpr int kVeilZOrder = 100;
constexpr float kSecondsPerTurn = 2;

}  // namespace

VNShieldLayer* VNShieldLayer::create(int priority) {
    auto* shield = engine::make<VNShieldLayer>();
    shield->setTouchPriority(priority);
    shield->setTouchEnabled(true);
    return shield;
}

void VNShieldLayer::setOpenColor(bool visible) {
    auto* veil = engine::ColorLayer::create(kVeilColor, kVeilSize);
    veil->setVisible(visible);
    addChild(veil, kVeilZOrder);
}

void VNShieldLayer::setOpenLoading(bool visible) {
    auto* spinner = engine::Sprite::createWithFrame("Common_loading1.png");
    spinner->setPosition(size().center());
    spinner->setVisible(visible);
    // A full turn ends at the angle where it began, so the repeats join without a jump.
    spinner->runAction(engine::actions::repeatForever(engine::actions::rotateBy(kSecondsPerTurn, 360)));
    addChild(spinner);
}
