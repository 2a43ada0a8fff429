#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

class ResourceManager;

/// Works through a list of sheets, one a frame while it is on stage, and then removes itself.
class ResourceNode : public engine::Node {
public:
    static ResourceNode* create() { return engine::make<ResourceNode>(); }

    void startLoading(std::vector<std::string> names, ResourceManager* manager);

private:
    void update(float seconds) override;

    std::vector<std::string> m_names;
    std::size_t m_next = 0;
    ResourceManager* m_manager = nullptr;
};
