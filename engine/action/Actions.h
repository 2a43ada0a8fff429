#pragma once

#include <functional>
#include <vector>

#include "engine/action/Action.h"
#include "engine/render/Color.h"
#include "engine/render/Geometry.h"

/// The ready-made actions. Durations come first and are in seconds:
///
///     using namespace engine::actions;
///     node->runAction(sequence({easeOut(moveBy(0.2f, {0, 40}), 2), delay(1), call([this] { done(); })}));
///
/// A null step is skipped, and easing or repeating null gives null, which runAction() ignores.
namespace engine::actions {

/// Place. Relative moves and turns that run together add up.
Action* moveTo(float seconds, Vec2 position);
Action* moveBy(float seconds, Vec2 offset);
Action* place(Vec2 position);
Action* jumpBy(float seconds, Vec2 offset, float height, int jumps);
Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float x, float y);
Action* scaleBy(float seconds, float factor);
Action* scaleBy(float seconds, float x, float y);
/// Goes the whole way from the present angle (less its whole turns) to `degrees`, not by the shortest arc.
Action* rotateTo(float seconds, float degrees);
Action* rotateBy(float seconds, float degrees);
/// A card flip in perspective: the viewer starts `fromDegrees` round the node's vertical axis and goes on `byDegrees`.
Action* orbitFlip(float seconds, float fromDegrees, float byDegrees);

/// Look. fadeIn starts from 0 and fadeOut from 255, whatever the opacity was.
Action* fadeTo(float seconds, int opacity);
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
Action* tintTo(float seconds, Color3 color);
/// Ends with the node as visible as it began.
Action* blink(float seconds, int times);
Action* appear();
Action* vanish();
/// For a ProgressTimer.
Action* progressTo(float seconds, float percentage);
Action* progressFromTo(float seconds, float from, float to);

// Steps of your own
Action* delay(float seconds);
Action* call(std::function<void()> callback);
/// Calls `apply` every frame with the progress, 0 to 1.
Action* tween(float seconds, std::function<void(float)> apply);
Action* removeSelf();

/// Combinations. When a step stops its own sequence (by removing the node, say), the instant steps right after it
/// still happen, and no timed step begins.
Action* sequence(const std::vector<Action*>& steps);
/// All at once; it lasts as long as the longest.
Action* spawn(const std::vector<Action*>& steps);
Action* repeat(Action* action, int times);
Action* repeatForever(Action* action);
/// The action itself, for Node::stopActionByTag().
Action* tagged(Action* action, int tag);

/// Easings. A rate of 1 is linear.
Action* easeIn(Action* action, float rate);
Action* easeOut(Action* action, float rate);
Action* easeInOut(Action* action, float rate);
Action* easeExponentialIn(Action* action);
Action* easeExponentialOut(Action* action);
Action* easeExponentialInOut(Action* action);
Action* easeSineIn(Action* action);
Action* easeSineOut(Action* action);
Action* easeSineInOut(Action* action);
Action* easeElasticIn(Action* action, float period = 0.3f);
Action* easeElasticOut(Action* action, float period = 0.3f);
Action* easeElasticInOut(Action* action, float period = 0.3f);
/// Any curve from (0, 0) to (1, 1).
Action* ease(Action* action, std::function<float(float)> curve);

}  // namespace engine::actions
