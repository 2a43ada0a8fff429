/*
 * Fills in the list and the small keyed store, which hold their objects by RefPtr; adding null to
 * the list, an index past its end or removing an absent key changes nothing.
 */
#include "engine/core/Values.h"

#include <algorithm>

namespace engine {

Array* Array::create(std::vector<RefPtr<Object>> objects) {
    return make<Array>(std::move(objects));
}

void Array::add(Object* object) {
    if (object) m_objects.emplace_back(object);
}

void Array::removeAt(std::size_t index) {
    if (index < size()) m_objects.erase(m_objects.begin() + static_cast<std::ptrdiff_t>(index));
}

Dictionary* Dictionary::create() {
    return make<Dictionary>();
}

void Dictionary::set(std::string key, Object* object) {
    if (find(key) == object) return;
    // Taken before the removal, which may free the new object's last other owner. A null object
    // just removes the key.
    RefPtr<Object> share = object;
    remove(key);
    if (share) m_entries.push_back({std::move(key), std::move(share)});
}

void Dictionary::remove(std::string_view key) {
    std::erase_if(m_entries, [key](const Entry& entry) { return entry.key == key; });
}

Object* Dictionary::find(std::string_view key) const {
    const auto entry = std::ranges::find(m_entries, key, &Entry::key);
    return entry == m_entries.end() ? nullptr : entry->object.get();
}

}  // namespace engine
