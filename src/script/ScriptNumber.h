#pragma once

// A script's number on its way to a native parameter or field. tolua++ writes a plain cast for every number that the
// generated bindings take, `(int) tolua_tonumber(...)`, and a cast of NaN or of a number outside the type is undefined
// behaviour; a script can hand on any number at all, a spoilt answer's too. Bindings.h has tolua_tonumber give a
// ScriptNumber instead, so that each of those casts stops at the ends of its type, NaN going to 0, as clampedWhole
// does.

#include <concepts>

#include "base/Numbers.h"

namespace script {

class ScriptNumber {
public:
    explicit ScriptNumber(double value) : m_value(value) {}

    template <std::integral T>
    explicit operator T() const {
        return clampedWhole<T>(m_value);
    }

    template <std::floating_point T>
    explicit operator T() const {
        return static_cast<T>(m_value);
    }

private:
    double m_value;
};

}  // namespace script
