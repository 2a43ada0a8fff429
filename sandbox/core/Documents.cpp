/*
 * Saving lays the opened documents over the loaded JSON, so unopened ones pass through unchanged.
 */
#include "sandbox/core/Documents.h"

namespace sandbox {

json::Value Documents::save() const {
    auto saved = m_saved;
    for (const auto& [name, document] : m_open) saved[name] = document->save();
    return saved;
}

void Documents::load(const json::Value& saved) {
    m_saved = saved.isObject() ? saved : json::object();
    // References that get() returned end here.
    m_open.clear();
}

}  // namespace sandbox
