#pragma once

#include <cstdint>

/// The time of day as the game sees it, usable from any thread. Tests and journeys stop it and move it by hand.
namespace engine::clock {

/// Since the Unix epoch.
std::int64_t milliseconds();
std::int64_t seconds();

/// Stops the clock at this time; from then on only `advance` moves it.
void freeze(std::int64_t epochMilliseconds);
void advance(double seconds);
void useSystemTime();

}  // namespace engine::clock
