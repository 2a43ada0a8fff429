/*
 * Locates the build folder and makes temporary folders that go with their object.
 */
#include "tests/support/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace test {

namespace fs = std::filesystem;

std::string buildFolder() {
    // From /b/bin/tests the first parent is /b/bin and the second /b.
    return fs::canonical("/proc/self/exe").parent_path().parent_path();
}

std::string sourceFolder() {
    return TARVEL_SOURCE_DIR;
}

TempFolder::TempFolder() : m_path(fs::temp_directory_path() / "tarvel-test-XXXXXX") {
    // mkdtemp puts the real name over the X's in m_path itself.
    if (!mkdtemp(m_path.data())) throw std::runtime_error("Cannot make " + m_path);
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

std::string TempFolder::write(const std::string& name, const std::string& bytes) const {
    const fs::path file = fs::path(m_path) / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

}  // namespace test
