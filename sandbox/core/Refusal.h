#pragma once

#include "base/Json.h"
#include "base/RetCode.h"

namespace sandbox {

// Thrown to end a command: all that it changed is undone, and the answer is the code and these fields.
struct Refusal {
    RetCode code;
    json::Value fields;
};

[[noreturn]] inline void refuse(RetCode code, json::Value fields = json::object()) {
    throw Refusal{code, std::move(fields)};
}

inline void require(bool condition, RetCode otherwise) {
    if (!condition) refuse(otherwise);
}

// What a lookup found; a refusal when it found nothing.
template <class T>
T& found(T* pointer, RetCode otherwise = RetCode::E_NOTFOUND) {
    if (!pointer) refuse(otherwise);
    return *pointer;
}

}  // namespace sandbox
