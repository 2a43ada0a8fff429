/*
 * Worked-off items stay in the list, marked None, so that the done count over the size gives the
 * progress.
 */
#include "resources/ResourceSet.h"

#include <algorithm>
#include <utility>

void ResourceSet::add(const std::string& path, ResourceKind kind) {
    if (std::ranges::find(m_items, path, &Item::path) != m_items.end()) return;
    m_items.push_back({path, kind});
    if (kind == ResourceKind::None) ++m_doneCount;
}

int ResourceSet::percentDone() const {
    // An empty set counts as done, so the division never meets a size of zero; 1 of 3 gives 33.
    return isDone() ? 100 : static_cast<int>(m_doneCount * 100 / m_items.size());
}

ResourceSet::Item ResourceSet::take(std::initializer_list<ResourceKind> order) {
    for (const ResourceKind kind : order) {
        const auto item = std::ranges::find(m_items, kind, &Item::kind);
        if (item == m_items.end()) continue;
        ++m_doneCount;
        return {item->path, std::exchange(item->kind, ResourceKind::None)};
    }
    return {{}, ResourceKind::None};
}
