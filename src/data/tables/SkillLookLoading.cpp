// Apart from the tables themselves, which the local server links without a window.

#include "data/tables/SkillLookTables.h"
#include "resources/OrskoResourceManager.h"

namespace {

const std::string kFolder = "res/Animation/SkillAnimation/";

// Turns "a,b" into "res/Animation/SkillAnimation/a.plist" and the same for b. Spaces around a
// comma would stay in the path.
std::vector<std::string> sheetPaths(const AnimationPhase& phase) {
    std::vector<std::string> sheets;
    splitByDelimiter(phase.res, ",", sheets);
    for (std::string& sheet : sheets) sheet = kFolder + sheet + ".plist";
    return sheets;
}

}  // namespace

void AnimationPhase::load() const {
    auto* resources = OrskoResourceManager::getInstance();
    for (const std::string& sheet : sheetPaths(*this)) resources->addSprite(sheet);
    if (!jsonName.empty()) resources->addArmature(kFolder + jsonName);
}

// Runs in the opposite order to load, the skeleton before its sheets. The paths are built again
// from the same fields, so these must not change in between.
void AnimationPhase::unload() const {
    auto* resources = OrskoResourceManager::getInstance();
    resources->removeArmature(kFolder + jsonName);
    for (const std::string& sheet : sheetPaths(*this)) resources->removeSprite(sheet);
}
