#pragma once

#include <initializer_list>
#include <vector>

#include "engine/action/Actions.h"
#include "features/battle/sim/rules/Places.h"
#include "toolkit/Ui.h"

/// The notation of card motions. They are written for the player's side, whose target lies toward +x.
namespace cardsteps {

using namespace engine::actions;
using engine::Action;

/// Most steps take this long, in seconds.
constexpr float kBeat = 0.0833f;
/// A change that should look instant.
constexpr float kBlink = 0.00001f;

struct Move {
    float dx = 0;
    float dy = 0;
    float seconds = kBeat;
};

constexpr Move rest(float seconds) {
    return {0, 0, seconds};
}

/// What a card's side multiplies its offsets by.
struct Facing {
    float x = 1;
    float y = 1;
};

/// The enemy's moves go the other way along x, along y, or along both.
Facing mirrored(int place);
Facing mirrored(const Node* picture);
Facing upturned(int place);
Facing reversed(int place);

/// One move after another; without a facing they are the same on both sides.
Action* moves(Facing facing, std::initializer_list<Move> steps);
Action* moves(std::initializer_list<Move> steps);
/// A move and a change of scale together.
Action* moveAndScale(Facing facing, Move step, float scale);

/// A step that hands the picture to `touch`, if it is still there.
Action* apply(void (*touch)(ImageView*), ImageView* picture);

/// Changes the anchor and the position together, so that the picture does not jump.
void shiftAnchor(ImageView* picture, Vec2 anchor);
constexpr Vec2 kFoot{0.5f, 0};
constexpr Vec2 kMiddle{0.5f, 0.5f};

/// A silhouette of the picture laid over it. It runs `steps` and goes.
Sprite* layOverlay(ImageView* picture, Color3 color, int opacity, std::vector<Action*> steps);
/// A copy of the picture, where it stands and beneath it, that runs `motion` and goes.
ImageView* layAfterimage(ImageView* picture, Action* motion);

}  // namespace cardsteps
