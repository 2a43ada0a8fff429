#pragma once

#include <string>

#include "tests/support/Scoped.h"

namespace test {

/// The build folder, which holds bin/ and res/. No trailing slash.
std::string buildFolder();

/// The checkout. No trailing slash.
std::string sourceFolder();

/// A new, empty folder that is removed with this object.
class TempFolder : Scoped {
public:
    TempFolder();
    ~TempFolder();

    const std::string& path() const { return m_path; }

    /// Writes a file below the folder, making folders on the way, and returns its path.
    std::string write(const std::string& name, const std::string& bytes) const;

private:
    std::string m_path;
};

}  // namespace test
