/*
 * Loads sheets and skeletons on demand and unloads them when the last holder goes, using one count
 * per path shared by all HeldResources objects.
 */
#include "toolkit/HeldResources.h"

#include <map>

#include "base/Singleton.h"
#include "resources/OrskoResourceManager.h"

namespace {

struct Holders : Singleton<Holders> {
    std::map<std::string, int> byPath;
};

int& holdersOf(const std::string& path) {
    return Holders::getInstance()->byPath[path];
}

bool isSheet(const std::string& path) {
    return path.ends_with(".plist");
}

}  // namespace

HeldResources::~HeldResources() {
    for (const std::string& path : m_paths) {
        // A path held twice by one object is in m_paths twice and gives back both counts. An entry
        // left at 0 reads as not held.
        if (--holdersOf(path) > 0) continue;
        auto* resources = OrskoResourceManager::getInstance();
        isSheet(path) ? resources->removeSprite(path) : resources->removeArmature(path);
    }
}

void HeldResources::hold(const std::string& path) {
    auto* resources = OrskoResourceManager::getInstance();
    // What a module's set has loaded is that set's to unload: a view only borrows it.
    const bool loaded = isSheet(path) ? resources->checkSprite(path) : resources->checkArmature(path);
    // Loaded with a count of 0 means that something else loaded it. The path is then not recorded,
    // so the destructor leaves it alone.
    if (loaded && holdersOf(path) == 0) return;
    isSheet(path) ? resources->addSprite(path) : resources->addArmature(path);
    ++holdersOf(path);
    m_paths.push_back(path);
}
