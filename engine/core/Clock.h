#pragma once

#include <cstdint>

/// The game's clocks, usable from any thread: the time of day, and a steady one that counts the time passed, the
/// time the phone slept included, which no setting of the time of day moves. Tests and journeys stop them and move
/// them by hand.
namespace engine::clock {

/// The time of day, since the Unix epoch.
std::int64_t milliseconds();
std::int64_t seconds();

/// The time passed, from an origin of its own: for what is left of a wait, which a phone's clock set forward or back
/// must neither shorten nor lengthen.
std::int64_t steadyMilliseconds();
std::int64_t steadySeconds();

/// Stops both clocks, the time of day at this time and the steady one where it stands, moved on to the same fraction
/// of a second, so that both step their seconds together; from then on only `advance` and `setTimeOfDayBy` move them.
void freeze(std::int64_t epochMilliseconds);
/// Time passes on a stopped clock, as it does while the phone sleeps: both clocks move. A negative figure steps the
/// steady clock back, which no real clock does: it is only for a test that undoes its own jump.
void advance(double seconds);
/// The time of day alone is set forward, or back when negative, as a phone's clock set by hand: no time passes.
void setTimeOfDayBy(double seconds);
/// Both run again; the steady one goes on from where it stood.
void useSystemTime();

}  // namespace engine::clock
