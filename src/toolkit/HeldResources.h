#pragma once

#include <string>
#include <vector>

/// Sheets and skeletons that stay loaded for as long as something holds them. Holders are counted, so a pop-up that
/// closes as its twin opens does not take the pictures with it; and what a module's set loaded stays with the set.
class HeldResources {
public:
    HeldResources() = default;
    HeldResources(const HeldResources&) = delete;
    HeldResources& operator=(const HeldResources&) = delete;
    ~HeldResources();

    /// A ".plist" sheet or an ".ExportJson" skeleton.
    void hold(const std::string& path);

private:
    std::vector<std::string> m_paths;
};
