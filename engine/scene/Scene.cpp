/*
 * Builds a node anchored at its centre, reading the design size once, at construction.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene* Scene::create() {
    return make<Scene>();
}

Scene::Scene() {
    setOrigin(Origin::PlacedCorner);
    setAnchor(anchors::Center);
    setSize(designSize());
}

}  // namespace engine
