/*
 * Moves a figure between standing, walking and fishing. While it stands, update() rolls every
 * three seconds whether to set off; ChangeToWalk() heads for a point from walkToPosition() or the
 * walk grid, and its last action calls ChangeToStay(), which returns the figure to waiting.
 */
#include "engine/action/Actions.h"
#include "engine/core/Clock.h"
#include "features/common/ui/AvatarBase.h"
#include "features/home/model/avatarPosition.h"
#include "net/wire/Random.h"

namespace {

constexpr float kPointsPerSecond = 100;
constexpr float kSecondsBetweenRolls = 3;
constexpr int kStayPercent = 95;

std::uint32_t seedFromClock() {
    return static_cast<std::uint32_t>(engine::clock::seconds());
}

}  // namespace

void AvatarBase::update(float seconds) {
    // Lower on the floor is nearer.
    setZOrder(400 - static_cast<int>(positionY() / 4 + 20));
    if (m_motion != Motion::Standing) return;

    m_idleSeconds += seconds;
    if (m_idleSeconds < kSecondsBetweenRolls) return;
    m_idleSeconds = 0;
    // Five rolls in a hundred start a walk, about one a minute for a standing figure.
    if (!bWillStay()) ChangeToWalk();
}

bool AvatarBase::bWillStay() {
    // One seed serves all figures, so those rolling in the same second draw successive numbers,
    // not the same one.
    static std::uint32_t seed = seedFromClock();
    return tarvel::rand_r_ex(&seed) % 100 < kStayPercent;
}

Vec2 AvatarBase::getOnePlace() {
    static std::uint32_t seed = seedFromClock();
    return {200 + tarvel::rand_r_ex(&seed) % 1600, tarvel::rand_r_ex(&seed) % 400};
}

void AvatarBase::walkToPosition(Vec2 point) {
    m_walkTarget = point;
    m_hasFixedTarget = true;
    ChangeToWalk();
}

void AvatarBase::ChangeToWalk() {
    using namespace engine::actions;

    if (std::exchange(m_motion, Motion::Walking) != Motion::Walking) walk();
    // Must come before the grid is asked for a point: it frees the old m_walkTarget, which is then
    // overwritten.
    freeGridPoints();
    if (!std::exchange(m_hasFixedTarget, false)) m_walkTarget = avatarPosition::getInstance()->getNewPosition();
    changeFacePosition(m_walkTarget.x <= positionX());

    stopAllActions();
    const float seconds = position().distanceTo(m_walkTarget) / kPointsPerSecond;
    runAction(sequence({moveTo(seconds, m_walkTarget), call([this] { ChangeToStay(); })}));
}

void AvatarBase::ChangeToStay() {
    m_motion = Motion::Standing;
    stay();
    stopAllActions();
}

void AvatarBase::ChangeToFish() {
    m_motion = Motion::Fishing;
    fish();
}

void AvatarBase::changeFacePosition(bool left) {
    // Mirrors the Avatar node, not the skeleton inside, so the scale from setAvatarScale() is
    // kept.
    m_body->setScaleX(left ? 1.0f : -1.0f);
}

void AvatarBase::freeGridPoints() const {
    avatarPosition::getInstance()->deletePosition(position());
    avatarPosition::getInstance()->deletePosition(m_walkTarget);
}
