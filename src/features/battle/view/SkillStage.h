#pragma once

#include "toolkit/Ui.h"

/// The values of an animation phase's place.
namespace AniPlace {
constexpr int OnCard = 0;
constexpr int FirstOnStand = 1;
constexpr int LastOnStand = 3;
constexpr int Middle = 20;
}  // namespace AniPlace

/// Where the active fighter of that place's side stands, and the point between the two stands.
Vec2 standOf(int place);
Vec2 stageMiddle();

/// Gives a card's picture, or a copy of it, the size that leaves two cards room to move. Its scale is left to the
/// motions.
void fitToStand(Node* picture);

/// An animation with exactly two movements has the mirror image of its first as its second.
void playForSide(Skeleton* animation, bool mirrored);
