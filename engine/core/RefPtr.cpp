#include "engine/core/RefPtr.h"

#include <vector>

namespace engine {
namespace {

std::vector<RefPtr<const Object>>& pool() {
    static auto* objects = new std::vector<RefPtr<const Object>>;
    return *objects;
}

}  // namespace

void keepForFrame(RefPtr<const Object> object) {
    pool().push_back(std::move(object));
}

void drainPool() {
    // A destructor may add to the pool, so walk by index and take each share out before dropping it.
    for (std::size_t i = 0; i < pool().size(); ++i) {
        const auto share = std::move(pool()[i]);
    }
    pool().clear();
}

}  // namespace engine
