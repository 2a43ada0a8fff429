#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine::ui {

/// A widget's handler: any callable that takes the event's arguments or nothing at all. It may be empty.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
    requires(!std::is_same_v<F, Callback> && (std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>))
        Callback(F handler) {
        if constexpr (std::is_invocable_v<F&, Args...>) {
            m_handler = std::move(handler);
        } else if constexpr (std::is_same_v<F, std::function<void()>>) {
            if (handler) m_handler = [handler = std::move(handler)](Args...) { handler(); };
        } else {
            m_handler = [handler = std::move(handler)](Args...) mutable { handler(); };
        }
    }

    explicit operator bool() const { return static_cast<bool>(m_handler); }

    /// Runs a copy, so that a handler may replace itself.
    void operator()(Args... args) const {
        if (auto handler = m_handler) handler(args...);
    }

private:
    std::function<void(Args...)> m_handler;
};

}  // namespace engine::ui
