#pragma once

#include <string>
#include <vector>

#include "tests/support/Scoped.h"

namespace test {

/// While it lives, the path of every file and folder that the process syncs is noted, in order.
class Syncs : Scoped {
public:
    Syncs();
    ~Syncs();

    std::vector<std::string> paths() const;
    bool synced(const std::string& path) const;
    /// The place of the last sync of this path; -1 when there was none.
    int lastSyncOf(const std::string& path) const;
};

}  // namespace test
