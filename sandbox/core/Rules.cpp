/*
 * Collects what the features register. A Registration only notes a name and a function; the first
 * call of Rules::all() runs those functions in name order and keeps the result, so a later
 * registration has no effect.
 */
#include "sandbox/core/Rules.h"

#include <fmt/core.h>

#include <stdexcept>

namespace sandbox {
namespace {

// By name, so that the order of hooks does not depend on the linker.
auto& features() {
    // Being local, it is created on first use, whichever Registration constant is initialised
    // first. A multimap lets several share a name.
    static std::multimap<std::string, void (*)(Rules&)> registered;
    return registered;
}

}  // namespace

Registration::Registration(const char* feature, void (*describe)(Rules&)) {
    features().emplace(feature, describe);
}

const Rules& Rules::all() {
    static const Rules rules = [] {
        Rules gathered;
        for (const auto& [name, describe] : features()) describe(gathered);
        return gathered;
    }();
    return rules;
}

void Rules::on(Command command, Handler handler, Access access) {
    if (!routes.try_emplace(command, Route{std::move(handler), access}).second) {
        throw std::logic_error(fmt::format("command {} has two handlers", static_cast<int>(command)));
    }
}

void Rules::control(const std::string& name, Handler handler) {
    if (!controls.try_emplace(name, std::move(handler)).second) {
        throw std::logic_error(fmt::format("there are two controls named \"{}\"", name));
    }
}

}  // namespace sandbox
