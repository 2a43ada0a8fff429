#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/RefPtr.h"

namespace engine {

/// A plain value as an object, so that it can cross a notification or reach a script.
template <class T>
class Boxed final : public Object {
public:
    explicit Boxed(T value) : m_value(std::move(value)) {}
    static Boxed* create(T value) { return make<Boxed>(std::move(value)); }

    const T& value() const { return m_value; }

private:
    T m_value;
};

using Integer = Boxed<int>;
using Float = Boxed<float>;
using Bool = Boxed<bool>;
using String = Boxed<std::string>;

/// The value in a box, or the fallback when the object is null or of another type.
template <class T>
T unbox(const Object* object, T fallback = {}) {
    const auto* box = dynamic_cast<const Boxed<T>*>(object);
    return box ? box->value() : fallback;
}

/// A list that owns its objects.
class Array : public Object {
public:
    explicit Array(std::vector<RefPtr<Object>> objects = {}) : m_objects(std::move(objects)) {}
    static Array* create(std::vector<RefPtr<Object>> objects = {});

    std::size_t size() const { return m_objects.size(); }
    bool empty() const { return m_objects.empty(); }
    auto begin() const { return m_objects.begin(); }
    auto end() const { return m_objects.end(); }

    /// Null past the end, or when the object there is not a T.
    template <class T = Object>
    T* at(std::size_t index) const {
        return index < size() ? dynamic_cast<T*>(m_objects[index].get()) : nullptr;
    }

    void add(Object* object);
    void removeAt(std::size_t index);
    void clear() { m_objects.clear(); }

private:
    std::vector<RefPtr<Object>> m_objects;
};

/// A few objects by key, in insertion order.
class Dictionary : public Object {
public:
    struct Entry {
        std::string key;
        RefPtr<Object> object;
    };

    static Dictionary* create();

    std::size_t size() const { return m_entries.size(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

    /// Null when the key is absent or its object is not a T.
    template <class T = Object>
    T* get(std::string_view key) const {
        return dynamic_cast<T*>(find(key));
    }

    /// Storing a different object under a present key moves that key to the end.
    void set(std::string key, Object* object);
    void remove(std::string_view key);

private:
    Object* find(std::string_view key) const;

    std::vector<Entry> m_entries;
};

}  // namespace engine
