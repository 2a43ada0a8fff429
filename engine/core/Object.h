#pragma once

#include <atomic>
#include <cstddef>
#include <memory>

namespace engine {

/// The base of everything reference counted. Own one through RefPtr; watch one through WeakPtr.
/// Observers and timers watch their target, so they end with it.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int referenceCount() const { return m_references; }

    /// How many objects exist now, for leak checks.
    static std::size_t liveCount();

    /// Raw handles on objects, such as the scripts' own, die with them: an object that `markHandled` was called on
    /// calls `forget` once as it goes, before its destructors run, on the thread that lets it go. Main thread only.
    static void setHandleKeeper(void (*forget)(const Object*));
    void markHandled() const { m_handled = true; }

private:
    template <class>
    friend class RefPtr;
    template <class>
    friend class WeakPtr;

    void retain() const { m_references.fetch_add(1, std::memory_order_relaxed); }
    void release() const;
    std::shared_ptr<const bool> aliveFlag() const;
    void expire() const;

    // Starts at 1: the creator's share, which makeRef hands on. An object on the stack, or a singleton, keeps it.
    mutable std::atomic<int> m_references{1};
    mutable bool m_handled = false;
    mutable std::shared_ptr<bool> m_alive;
};

}  // namespace engine
