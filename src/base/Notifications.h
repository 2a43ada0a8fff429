#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "base/Command.h"
#include "base/Event.h"
#include "base/Singleton.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Values.h"

// A command or an event. Its notification is named by its decimal number.
class NotificationId {
public:
    constexpr NotificationId(Command command) : m_number(static_cast<int>(command)) {}
    constexpr NotificationId(Event event) : m_number(static_cast<int>(event)) {}
    // For numbers that come from a table, a script or the server.
    constexpr explicit NotificationId(int number) : m_number(number) {}

    constexpr int number() const { return m_number; }
    std::string name() const { return std::to_string(m_number); }
    bool operator==(const NotificationId&) const = default;

private:
    int m_number;
};

// Calls the observers before it returns. Main thread only; other threads go through TarvelNotificationQueue.
void post(NotificationId id, engine::Object* payload = nullptr);
void post(NotificationId id, int value);
void post(NotificationId id, std::string_view text);

template <class Enum>
requires std::is_enum_v<Enum>
void post(NotificationId id, Enum value) {
    post(id, static_cast<int>(value));
}

// A bool or a float is boxed as itself.
template <class T>
requires std::same_as<T, bool> || std::same_as<T, float>
void post(NotificationId id, T value) {
    post(id, engine::makeRef<engine::Boxed<T>>(value));
}

// Payload readers: no payload, or one of another type, gives null or the fallback.
template <class T>
T* payloadAs(engine::Object* payload) {
    return dynamic_cast<T*>(payload);
}
int payloadInt(const engine::Object* payload, int fallback = 0);
bool payloadBool(const engine::Object* payload, bool fallback = false);
float payloadFloat(const engine::Object* payload, float fallback = 0);
std::string payloadText(const engine::Object* payload);

// The handler is a lambda that takes the payload or nothing; it ends with its target. Running the same line again for
// the same target and id changes nothing.
template <class Handler>
void addObserver(engine::Object* target, NotificationId id, Handler handler) {
    engine::NotificationCenter::instance().addObserver(target, id.name(), std::move(handler));
}
void removeObserver(const engine::Object* target, NotificationId id);

// Gives any engine class observe() and stopObserving(): `class Header : public Observing<engine::ui::Widget>`.
template <class Base>
class Observing : public Base {
public:
    using Base::Base;

    template <class Handler>
    void observe(NotificationId id, Handler handler) {
        ::addObserver(this, id, std::move(handler));
    }
    void stopObserving(NotificationId id) { ::removeObserver(this, id); }
    void stopObservingAll() { engine::NotificationCenter::instance().removeAllObservers(this); }
};

using Observer = Observing<engine::Object>;

// A singleton lasts as long as the process, and so outlasts the role that filled it. Each model that keeps anything
// of a role is forgotten when a login brings another: this runs, in the order the models were made, what each said
// when it was made. Main thread only.
void forgetsRoleWhenAnotherComes(std::function<void()> forget);
void forgetRoleInEveryModel();

// Every model of the program, listed as the program starts, whether or not anything has made it yet: the role switch
// test makes each one, and a model that keeps a role and that the test does not try fails it.
struct ListedModel {
    std::type_index type;
    bool keepsRole;
    void (*make)();
};
bool listModel(ListedModel model);
const std::vector<ListedModel>& listedModels();

// Base of a feature's model: a singleton that observes and can be the target of timers.
//
//     class MailModule : public Model<MailModule> {
//         friend Singleton;
//         MailModule() { observe(Command::SystemMailList, [this](auto* payload) { processListLoad(payload); }); }
//
// A model says what it keeps of a role, or it does not build: either a public `void forgetRole()`, which leaves it as a
// first start finds it, or `static constexpr bool kKeepsNoRole = true;`.
template <class T>
class Model : public Observer, public Singleton<T> {
protected:
    Model() {
        (void)s_listed;
        if constexpr (requires(T & model) { model.forgetRole(); }) {
            forgetsRoleWhenAnotherComes([this] { static_cast<T*>(this)->forgetRole(); });
        } else {
            static_assert(
                requires { requires T::kKeepsNoRole; },
                "A model has a forgetRole(), or says that it keeps no role with kKeepsNoRole");
        }
    }

private:
    static inline const bool s_listed = listModel(
        {typeid(T), requires(T & model) { model.forgetRole();
}, [] { (void)Singleton<T>::getInstance(); }
});
}
;
