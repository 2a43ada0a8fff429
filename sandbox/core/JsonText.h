#pragma once

#include <string>

#include "base/Json.h"

namespace sandbox {

// On one line, with no blanks.
std::string compactText(const json::Value& value);

}  // namespace sandbox
