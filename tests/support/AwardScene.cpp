/*
 * Puts a new VNScene in place, searches the scene's node tree for an award pop-up and reads that
 * pop-up's rows as text.
 */
#include "tests/support/AwardScene.h"

#include "scene/AwardPopUI.h"
#include "toolkit/VNScene.h"

namespace {

// Visits a parent before its children and lets a later match replace an earlier one; null means no
// match.
AwardPopUI* lastPopUpUnder(engine::Node* node) {
    auto* found = dynamic_cast<AwardPopUI*>(node);
    for (const auto& child : node->children()) {
        if (auto* later = lastPopUpUnder(child)) found = later;
    }
    return found;
}

}  // namespace

AwardScene::AwardScene() {
    director().replaceScene(vorn::VNScene::create());
    step();
}

AwardPopUI* AwardScene::popUp() {
    return lastPopUpUnder(scene());
}

std::vector<std::string> AwardScene::rows() {
    std::vector<std::string> texts;
    if (!popUp()) return texts;
    for (Widget* row : popUp()->find("list")->widgets()) {
        texts.push_back(row->find("name")->text() + " " + row->find("num")->text());
    }
    return texts;
}
