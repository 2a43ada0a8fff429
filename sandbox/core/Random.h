#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "sandbox/core/Refusal.h"

namespace sandbox {

// The server's dice. One seed gives the same throws with every compiler.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    std::uint32_t next();
    int between(int low, int high);  // both ends included
    bool chance(double probability);

    template <class List>
    auto pick(const List& list) {
        require(!std::empty(list), RetCode::E_SYSERR);
        return *std::next(std::begin(list), between(0, static_cast<int>(std::size(list)) - 1));
    }

    template <class List>
    void shuffle(List& list) {
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
            std::swap(list[last], list[between(0, last)]);
        }
    }

private:
    std::uint64_t m_state;
};

}  // namespace sandbox
