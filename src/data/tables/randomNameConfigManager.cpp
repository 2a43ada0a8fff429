/*
 * Proposes random names from two lists of parts read from one file. The instance is made on demand
 * and can be dropped again, after which the next getInstance starts with empty lists that need
 * loadingConfig.
 */
#include "data/tables/randomNameConfigManager.h"

#include <memory>

#include "data/tables/TableRow.h"
#include "engine/core/Random.h"

namespace {

std::unique_ptr<randomNameConfigManager> instance;

std::string anyOf(const std::vector<std::string>& parts) {
    // An empty list gives an empty part, so no index is drawn from a range of nothing.
    return parts.empty() ? "" : parts[engine::random::below(static_cast<int>(parts.size()))];
}

}  // namespace

randomNameConfigManager* randomNameConfigManager::getInstance() {
    if (!instance) instance = std::make_unique<randomNameConfigManager>();
    return instance.get();
}

void randomNameConfigManager::deleteInstance() {
    // Pointers from an earlier getInstance dangle from here on.
    instance.reset();
}

void randomNameConfigManager::loadingConfig() {
    readTable("randomToJson.json", [this](TableRow root) {
        m_firstParts = root.list("prename", &TableRow::asText);
        m_lastParts = root.list("lastname", &TableRow::asText);
    });
}

std::string randomNameConfigManager::getName() const {
    // Drawn in its own statement, because C++ leaves the order of the two operands of + open and
    // the same random sequence could then give different names.
    const std::string first = anyOf(m_firstParts);
    return first + anyOf(m_lastParts);
}
