/*
 * Creates pictures and skeletons as children of a given node and loads head images from their
 * common folder.
 */
#include "features/campaign/ui/CampaignParts.h"

#include "engine/skeleton/Skeleton.h"
#include "resources/ResourceManager.h"

ImageView* addImage(Node* parent, const std::string& picture, Vec2 position, Vec2 anchor) {
    auto* image = ImageView::create(picture);
    image->setAnchor(anchor);
    image->setPosition(position);
    parent->addChild(image);
    return image;
}

// The skeleton also takes its resource name as node name, so it can be found by it.
Skeleton* addSkeleton(Node* parent, const std::string& name, Vec2 position, int zOrder) {
    auto* skeleton = Skeleton::create(name);
    skeleton->setName(name);
    skeleton->setPosition(position);
    parent->addChild(skeleton, zOrder);
    return skeleton;
}

std::string headPath(const std::string& file) {
    return "res/BossHead/" + file;
}

// Returns the very reference it was given, so the result must not outlive the argument.
const std::string& loadHead(const std::string& file) {
    ResourceManager::getInstance()->addSpriteSyncForLonelyPNG(headPath(file));
    return file;
}
