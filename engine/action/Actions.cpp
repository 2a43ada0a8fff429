/*
 * Builds the ready-made actions on one template, Change, which notes a value of the node in
 * begin() and hands it, with the progress, to a function on each update(). change() makes one from
 * a pair of functions, and shift() builds on that for relative moves, which must add up with
 * others. Instant actions are the same thing with a duration of 0, so their function is called
 * once per run, at progress 1.
 */
#include "engine/action/Actions.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/ProgressTimer.h"

namespace engine::actions {
namespace {

constexpr int kOpaque = 255;
constexpr float kFullTurn = 360;

// Notes a value of the node when it begins, and hands it to `apply` with every progress.
template <class Note, class Apply>
class Change final : public Action {
public:
    Change(float seconds, Note note, Apply apply) : Action(seconds), m_note(note), m_apply(std::move(apply)) {}

private:
    // Noted afresh on each run, so a repeated scaleBy() with a factor of 2 goes from 1 to 2 and
    // then from 2 to 4.
    void begin() override { m_noted = std::invoke(m_note, *target()); }
    // m_noted is passed as an lvalue, so `apply` can take it by reference and keep state from
    // frame to frame, as shift() does.
    void update(float progress) override { m_apply(*target(), m_noted, progress); }

    Note m_note;
    Apply m_apply;
    std::invoke_result_t<Note, Node&> m_noted{};
};

template <class Note, class Apply>
Action* change(float seconds, Note note, Apply apply) {
    return make<Change<Note, Apply>>(seconds, note, std::move(apply));
}

// For a change that does not depend on how the node starts.
Action* change(float seconds, auto apply) {
    return change(
        seconds, [](Node&) { return 0; },
        [apply = std::move(apply)](Node& node, int, float progress) { apply(node, progress); });
}

// Adds `offsetAt(progress)` to a property, on top of whatever else changes that property meanwhile.
template <class Value>
Action* shift(float seconds, Value (Node::*get)() const, void (Node::*set)(Value), auto offsetAt) {
    // `base` is the property without this action's offset, and `lastSet` is what this action wrote
    // last.
    struct Track {
        Value base;
        Value lastSet;
    };
    return change(
        seconds,
        [get](Node& node) {
            return Track{(node.*get)(), (node.*get)()};
        },
        [=](Node& node, Track& track, float progress) {
            // Any difference from the last write came from elsewhere and belongs in the base. With
            // base 100 and offset 10 the action wrote 110; if the property now reads 115, the base
            // becomes 105, and an offset of 20 writes 125.
            track.base += (node.*get)() - track.lastSet;
            track.lastSet = track.base + offsetAt(progress);
            (node.*set)(track.lastSet);
        });
}

Vec2 mix(Vec2 from, Vec2 to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

int mix(int from, int to, float progress) {
    // Rounds to the nearest whole number, where a bare cast would cut towards 0: halfway from 0 to
    // 255 is 127.5, which gives 128.
    return static_cast<int>(std::lround(from + (to - from) * progress));
}

Vec2 scaleOf(Node& node) {
    return {node.scaleX(), node.scaleY()};
}

void applyScale(Node& node, Vec2 scale) {
    node.setScale(scale.x, scale.y);
}

// Called from begin(), so the warning comes once per run and not once per frame; applyPercentage()
// then leaves such a node alone.
float percentageOf(Node& node) {
    if (const auto* timer = dynamic_cast<ProgressTimer*>(&node)) return timer->percentage();
    log::warn("A progress action runs on \"{}\", which is not a progress timer", node.name());
    return 0;
}

void applyPercentage(Node& node, float percentage) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(&node)) timer->setPercentage(percentage);
}

}  // namespace

Action* moveTo(float seconds, Vec2 position) {
    return change(seconds, &Node::position,
                  [position](Node& node, Vec2 from, float t) { node.setPosition(mix(from, position, t)); });
}

Action* moveBy(float seconds, Vec2 offset) {
    return shift(seconds, &Node::position, &Node::setPosition, [offset](float t) { return offset * t; });
}

Action* place(Vec2 position) {
    return moveTo(0, position);
}

Action* jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return shift(seconds, &Node::position, &Node::setPosition, [=](float t) {
        // `arc` runs from 0 to 1 within each jump, and 4 * arc * (1 - arc) is a parabola that
        // peaks at 1 halfway. With two jumps, t = 0.25 gives arc 0.5 and the full height, and t =
        // 1 gives arc 0, so the node lands exactly on the offset.
        const float arc = std::fmod(t * jumps, 1.0f);
        return offset * t + Vec2{0, height * 4 * arc * (1 - arc)};
    });
}

Action* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action* scaleTo(float seconds, float x, float y) {
    return change(seconds, scaleOf, [=](Node& node, Vec2 from, float t) { applyScale(node, mix(from, {x, y}, t)); });
}

Action* scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

Action* scaleBy(float seconds, float x, float y) {
    // The goal is worked out from the scale at the start: 1.5 with a factor of 2 ends at 3. Unlike
    // shift(), this overwrites scale changes made by others meanwhile.
    return change(seconds, scaleOf, [=](Node& node, Vec2 from, float t) {
        applyScale(node, mix(from, {from.x * x, from.y * y}, t));
    });
}

Action* rotateTo(float seconds, float degrees) {
    return change(seconds, &Node::rotation, [degrees](Node& node, float from, float t) {
        // fmod drops whole turns and keeps the sign: from 730 to 90 degrees starts at 10 and turns
        // by 80, and -370 starts at -10.
        node.setRotation(std::lerp(std::fmod(from, kFullTurn), degrees, t));
    });
}

Action* rotateBy(float seconds, float degrees) {
    return shift(seconds, &Node::rotation, &Node::setRotation, [degrees](float t) { return degrees * t; });
}

Action* orbitFlip(float seconds, float fromDegrees, float byDegrees) {
    return change(seconds, [=](Node& node, float t) { node.setOrbitAngle(fromDegrees + byDegrees * t); });
}

Action* fadeTo(float seconds, int opacity) {
    return change(seconds, &Node::opacity,
                  [opacity](Node& node, int from, float t) { node.setOpacity(mix(from, opacity, t)); });
}

Action* fadeIn(float seconds) {
    return change(seconds, [](Node& node, float t) { node.setOpacity(mix(0, kOpaque, t)); });
}

Action* fadeOut(float seconds) {
    return change(seconds, [](Node& node, float t) { node.setOpacity(mix(kOpaque, 0, t)); });
}

Action* tintTo(float seconds, Color3 color) {
    return change(seconds, &Node::color, [color](Node& node, Color3 from, float t) {
        node.setColor({mix(from.r, color.r, t), mix(from.g, color.g, t), mix(from.b, color.b, t)});
    });
}

Action* blink(float seconds, int times) {
    return change(seconds, &Node::isVisible, [times](Node& node, bool wasVisible, float t) {
        // Each blink is hidden for its first half and shown for its second. With two blinks, t =
        // 0.2 gives 0.4, hidden, and t = 0.3 gives 0.6, shown.
        node.setVisible(t >= 1 ? wasVisible : std::fmod(t * times, 1.0f) > 0.5f);
    });
}

Action* appear() {
    return change(0, [](Node& node, float) { node.setVisible(true); });
}

Action* vanish() {
    return change(0, [](Node& node, float) { node.setVisible(false); });
}

Action* progressTo(float seconds, float percentage) {
    return change(seconds, percentageOf, [percentage](Node& node, float from, float t) {
        applyPercentage(node, std::lerp(from, percentage, t));
    });
}

Action* progressFromTo(float seconds, float from, float to) {
    // The noted percentage is not used here, but reading it brings the warning for a node of the
    // wrong kind.
    return change(seconds, percentageOf,
                  [=](Node& node, float, float t) { applyPercentage(node, std::lerp(from, to, t)); });
}

Action* delay(float seconds) {
    return change(seconds, [](Node&, float) {});
}

Action* call(std::function<void()> callback) {
    // The action keeps the callback, so a repeated call() can invoke it in every round.
    return change(0, [callback = std::move(callback)](Node&, float) {
        if (callback) callback();
    });
}

Action* tween(float seconds, std::function<void(float)> apply) {
    return change(seconds, [apply = std::move(apply)](Node&, float t) {
        if (apply) apply(t);
    });
}

Action* removeSelf() {
    return change(0, [](Node& node, float) { node.removeFromParent(); });
}

}  // namespace engine::actions
