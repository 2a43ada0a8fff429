#pragma once

#include <string>

#include "base/Json.h"

namespace sandbox {

// Loads every design table that the client has, from `contentFolder`/res. Throws when they are not there.
void loadTables(const std::string& contentFolder);

// A file that only the server reads, made by server_data() in content/. Read once; throws when it is not there.
const json::Value& serverData(const std::string& name);

}  // namespace sandbox
