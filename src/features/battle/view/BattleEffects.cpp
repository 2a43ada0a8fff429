/*
 * Small helpers that build the battle screen's file paths, playing skeletons and child images.
 */
#include "features/battle/view/BattleEffects.h"

#include "engine/skeleton/Skeleton.h"
#include "toolkit/HeldResources.h"

std::string battleFile(std::string_view name) {
    return std::string("res/Scenes/BattleScene/").append(name);
}

Skeleton* makeEffect(const std::string& stem, Vec2 position, int movement) {
    HeldResources files;
    files.hold(stem + "0.plist");
    files.hold(stem + ".ExportJson");

    // A stem of "a/b/Fx" gives the name "Fx"; without a slash, npos + 1 wraps to 0 and the whole
    // stem is kept.
    const std::string name = stem.substr(stem.rfind('/') + 1);
    auto* effect = Skeleton::create(name);
    effect->setName(name);
    effect->setPosition(position);
    effect->play(movement);
    return effect;
}

ImageView* addImage(Node* parent, const std::string& picture, Vec2 position, int zOrder) {
    auto* image = ImageView::create(picture);
    image->setPosition(position);
    parent->addChild(image, zOrder);
    return image;
}
