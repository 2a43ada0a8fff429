#pragma once

#include <string>
#include <vector>

/// The name parts from which role creation proposes a name. It lives only as long as role creation does.
class randomNameConfigManager {
public:
    static randomNameConfigManager* getInstance();
    static void deleteInstance();

    void loadingConfig();

    const std::vector<std::string>& getPreName() const { return m_firstParts; }
    const std::vector<std::string>& getLastName() const { return m_lastParts; }
    /// A random first part followed directly by a random last part.
    std::string getName() const;

private:
    std::vector<std::string> m_firstParts;
    std::vector<std::string> m_lastParts;
};
