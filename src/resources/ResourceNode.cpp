/*
 * Each update hands the manager one name; the update that finds none left removes the node.
 */
#include "resources/ResourceNode.h"

#include "resources/ResourceManager.h"

void ResourceNode::startLoading(std::vector<std::string> names, ResourceManager* manager) {
    m_names = std::move(names);
    m_next = 0;
    m_manager = manager;
    scheduleUpdate();
}

void ResourceNode::update(float /*seconds*/) {
    if (m_next == m_names.size()) return removeFromParent();
    m_manager->loadListedSheet(m_names[m_next++]);
}
