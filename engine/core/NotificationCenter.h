#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/RefPtr.h"

namespace engine {

/// Named events. Posts are synchronous, may nest, and reach observers in the order they registered.
/// An observer added during a post does not get it; one removed, or whose target died, is not called.
class NotificationCenter {
public:
    using Handler = std::function<void(Object* payload)>;

    /// Tells a target's handlers for one name apart. Every lambda expression has a type of its own, so passing
    /// the same line of code again is "the same handler". `variant` is for handlers that share their code.
    struct HandlerId {
        const std::type_info* code = nullptr;
        std::intptr_t variant = 0;
        bool operator==(const HandlerId& other) const { return *code == *other.code && variant == other.variant; }
    };

    static NotificationCenter& instance();

    /// The handler takes the payload or nothing. Registering the same one again changes nothing.
    /// With a `sender`, it only gets posts of that object and posts without one.
    template <class F>
    void addObserver(Object* target, std::string_view name, F handler, const Object* sender = nullptr) {
        const HandlerId id{&typeid(F)};
        if constexpr (std::is_invocable_v<F&, Object*>) {
            addObserver(target, name, id, std::move(handler), sender);
        } else {
            addObserver(
                target, name, id, [handler = std::move(handler)](Object*) mutable { handler(); }, sender);
        }
    }
    void addObserver(Object* target, std::string_view name, HandlerId id, Handler handler, const Object* sender);

    /// Removes all of the target's handlers for the name.
    void removeObserver(const Object* target, std::string_view name);
    void removeAllObservers(const Object* target);

    void post(std::string_view name, Object* payload = nullptr);

    /// Sees every post before its observers do. For tools and tests.
    void setMonitor(std::function<void(std::string_view name, Object* payload)> monitor);

private:
    struct Observer;
    using Observers = std::vector<std::shared_ptr<Observer>>;

    static void remove(Observers& observers, const Object* target);

    std::map<std::string, Observers, std::less<>> m_observers;
    std::function<void(std::string_view, Object*)> m_monitor;
};

}  // namespace engine
