/*
 * Plays skeletal movements. `play` picks a movement and schedules `update`, which moves the frame
 * counter on; `draw` samples each bone's track at that counter, chains the placements from parent
 * to child and then draws the pictures by draw order. The authored data may be shared between
 * skeletons and is only read here. What one skeleton changes for itself, such as a chosen display,
 * is kept in `m_bones`, which matches the data's bones index for index.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/io/FrameCache.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonCache.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

Skeleton* Skeleton::create(const std::string& name) {
    const SkeletonData* data = SkeletonCache::instance().find(name);
    if (!data) log::warn("No skeleton \"{}\" is loaded", name);
    // An unknown name gets blank data, so the caller still has a working node: without movements
    // `draw` returns at once and both forms of `play` only warn.
    auto* skeleton = make<Skeleton>(data ? data : make<SkeletonData>());
    skeleton->setName(name);
    return skeleton;
}

Skeleton::Skeleton(const SkeletonData* data) : m_data(data), m_bones(data->bones.size()) {
    setOrigin(Origin::Anchor);
    setAnchor(anchors::Center);
    setSize(data->size);
}

void Skeleton::play(int index, Loop loop) {
    if (index < 0 || index >= movementCount()) return log::warn("Skeleton \"{}\" has no movement {}", name(), index);

    // Set before the next line, because `movement()` looks the movement up by this index.
    m_movementIndex = index;
    m_loops = loop == Loop::AsAuthored ? movement()->loops : loop == Loop::Forever;
    m_frame = 0;
    m_playing = true;
    scheduleUpdate();
}

void Skeleton::play(std::string_view movementName, Loop loop) {
    const auto& movements = m_data->movements;
    const auto found = std::ranges::find(movements, movementName, &Movement::name);
    if (found == movements.end()) return log::warn("Skeleton \"{}\" has no movement \"{}\"", name(), movementName);
    play(static_cast<int>(found - movements.begin()), loop);
}

void Skeleton::jumpToFrame(int frame) {
    // The end frame itself is allowed, as a finished movement rests there. The inner `max` keeps
    // the upper bound from falling below the lower one, which `std::clamp` does not permit.
    if (movement()) m_frame = static_cast<float>(std::clamp(frame, 0, std::max(movement()->frames, 0)));
}

int Skeleton::movementCount() const {
    return static_cast<int>(m_data->movements.size());
}

float Skeleton::movementSeconds(int index) const {
    if (index < 0 || index >= movementCount()) return 0;
    return static_cast<float>(m_data->movements[index].frames) / Movement::FramesPerSecond;
}

bool Skeleton::hasBone(std::string_view bone) const {
    return indexOfBone(bone) >= 0;
}

void Skeleton::showDisplay(std::string_view boneName, int index) {
    Bone* bone = boneNamed(boneName);
    if (!bone) return;
    // `std::ssize` is signed, so -1 passes this check and comes to mean no display; against an
    // unsigned size it would turn into a huge number and be refused.
    if (index >= std::ssize(m_data->bones[indexOfBone(boneName)].displays)) {
        return log::warn("Bone \"{}\" of skeleton \"{}\" has no display {}", boneName, name(), index);
    }
    bone->chosenDisplay = index;
    // A replacement comes before the chosen display in `shownFrame`, so it must go for the choice
    // to be seen.
    bone->replacement = nullptr;
}

std::optional<int> Skeleton::chosenDisplay(std::string_view bone) const {
    return hasBone(bone) ? m_bones[indexOfBone(bone)].chosenDisplay : std::nullopt;
}

void Skeleton::replaceDisplay(std::string_view boneName, SpriteFrame* frame) {
    // A null frame ends the replacement, and the bone's own displays show again.
    if (Bone* bone = boneNamed(boneName)) bone->replacement = frame;
}

void Skeleton::replaceDisplay(std::string_view bone, const std::string& frameName) {
    replaceDisplay(bone, FrameCache::instance().get(frameName));
}

void Skeleton::update(float seconds) {
    if (!m_playing) return;

    const auto length = static_cast<float>(movement()->frames);
    m_frame += seconds * m_speedScale * Movement::FramesPerSecond;
    if (m_frame < length) return;
    // With a length of 30, a step from 29.5 to 30.5 wraps to 0.5 when looping and otherwise stops
    // at 30. A movement of no length never loops, which also keeps `fmod` from a zero divisor.
    m_playing = m_loops && length > 0;
    m_frame = m_playing ? std::fmod(m_frame, length) : length;
}

void Skeleton::draw(Renderer& renderer, const DrawState& state) {
    if (!movement()) return;

    for (std::size_t i = 0; i < m_bones.size(); ++i) {
        const Pose pose = movement()->tracks[i].poseAt(m_frame);
        const int parent = m_data->bones[i].parent;
        // A parent is always an earlier bone, so its transform is already the one for this frame.
        // A bone without a parent starts from the node itself.
        const Transform& base = parent < 0 ? state.transform : m_bones[parent].state.transform;
        const Transform placement = Transform::placement(pose.position, pose.rotation, pose.scale.x, pose.scale.y);
        // Only the placement is passed down the bones: the tint combines the node's with the
        // bone's own pose, not with its parent's.
        m_bones[i].state = {base * placement, state.tint * pose.tint};
        m_bones[i].keyedDisplay = pose.display;
    }
    // A second pass, because the draw order need not put parents first as the pass above requires.
    for (const int i : m_data->drawOrder) {
        const SpriteFrame* frame = shownFrame(i);
        if (!frame || m_bones[i].state.tint.a == 0) continue;
        const BoneData& bone = m_data->bones[i];
        const Rect box{-frame->size().pointAt(bone.anchor), frame->size()};
        renderer.drawFrame(m_bones[i].state, *frame, box, {bone.additive ? Blend::additive() : Blend::normal()});
    }
}

const Movement* Skeleton::movement() const {
    // Before the first `play` the index is -1, and the first movement stands in for it, which
    // gives the skeleton its first pose.
    return m_data->movements.empty() ? nullptr : &m_data->movements[std::max(m_movementIndex, 0)];
}

int Skeleton::indexOfBone(std::string_view boneName) const {
    const auto found = std::ranges::find(m_data->bones, boneName, &BoneData::name);
    return found == m_data->bones.end() ? -1 : static_cast<int>(found - m_data->bones.begin());
}

Skeleton::Bone* Skeleton::boneNamed(std::string_view boneName) {
    if (hasBone(boneName)) return &m_bones[indexOfBone(boneName)];
    log::warn("Skeleton \"{}\" has no bone \"{}\"", name(), boneName);
    return nullptr;
}

const SpriteFrame* Skeleton::shownFrame(int index) const {
    const Bone& bone = m_bones[index];
    // A keyed display of -1, from a key or from a track without keys, hides the bone even when it
    // has a replacement or a chosen display. After that the replacement wins, then the chosen
    // display, then the keyed one.
    if (bone.keyedDisplay == Pose::NoDisplay) return nullptr;
    if (bone.replacement) return bone.replacement;

    const auto& displays = m_data->bones[index].displays;
    const int display = bone.chosenDisplay.value_or(bone.keyedDisplay);
    return display >= 0 && display < std::ssize(displays) ? displays[display].get() : nullptr;
}

}  // namespace engine
