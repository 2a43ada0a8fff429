#pragma once

#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

/// A share in an Object. It converts to and from a plain pointer, which never owns.
/// It can be a member, be copied and be destroyed while T is only forward-declared.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* pointer) : m_pointer(pointer), m_object(pointer) { retain(); }
    RefPtr(const RefPtr& other) : m_pointer(other.m_pointer), m_object(other.m_object) { retain(); }
    RefPtr(RefPtr&& other) noexcept { swap(other); }
    template <class U>
    requires std::is_convertible_v<U*, T*> RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (m_object) m_object->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        swap(other);
        return *this;
    }

    /// Takes over the creator's share of a new object.
    static RefPtr adopt(T* pointer) {
        RefPtr result;
        result.m_pointer = pointer;
        result.m_object = pointer;
        return result;
    }

    T* get() const { return m_pointer; }
    T* operator->() const { return m_pointer; }
    T& operator*() const { return *m_pointer; }
    operator T*() const { return m_pointer; }

    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& other) noexcept {
        std::swap(m_pointer, other.m_pointer);
        std::swap(m_object, other.m_object);
    }

private:
    void retain() const {
        if (m_object) m_object->retain();
    }

    T* m_pointer = nullptr;
    const Object* m_object = nullptr;
};

/// A pointer that turns null when its object dies. Main thread only.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(std::nullptr_t) {}
    WeakPtr(T* pointer) : m_pointer(pointer) {
        if (pointer) m_alive = static_cast<const Object*>(pointer)->aliveFlag();
    }
    WeakPtr(const RefPtr<T>& pointer) : WeakPtr(pointer.get()) {}

    T* get() const { return m_alive && *m_alive ? m_pointer : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }
    RefPtr<T> lock() const { return get(); }
    void reset() { *this = nullptr; }

private:
    T* m_pointer = nullptr;
    std::shared_ptr<const bool> m_alive;
};

/// Keeps the object alive until the pool is drained at the end of this frame. Main thread only.
void keepForFrame(RefPtr<const Object> object);

/// Drops the frame's shares. The director does this once a frame.
void drainPool();

/// A new object owned by the result alone. Usable on any thread.
template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args) {
    return RefPtr<T>::adopt(new T(std::forward<Args>(args)...));
}

/// A new object that lives until the end of the frame, and after that for as long as it has an owner.
/// This is what `create()` functions return.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    keepForFrame(RefPtr<const Object>::adopt(object));
    return object;
}

}  // namespace engine
