#pragma once

#include <algorithm>
#include <concepts>

// A count that an answer, a push, a setting or a table gives says how many times to loop, how much to make or how
// long to animate. It is cut to what is really there, so that a number a server made up cannot hold the frame.

/// `asked`, kept between 0 and `held`: how many of the `held` things to walk.
template <std::integral T>
constexpr T countWithin(T asked, T held) {
    return std::clamp(asked, T{0}, std::max(held, T{0}));
}
