#pragma once

#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

// A call that is stored now and run later, on any thread.
class ClosureBase {
public:
    virtual ~ClosureBase() = default;
    // Whether the closure deletes itself after one run.
    virtual bool IsSelfDelete() const = 0;
};

template <class Result, class... Arguments>
class Closure : public ClosureBase {
public:
    virtual Result Run(Arguments... arguments) = 0;
};

template <bool SelfDelete, class T>
class ConditionalAutoDeleter {
public:
    explicit ConditionalAutoDeleter(T* closure) : m_closure(closure) {}
    ConditionalAutoDeleter(const ConditionalAutoDeleter&) = delete;
    ~ConditionalAutoDeleter() {
        if constexpr (SelfDelete) delete m_closure;
    }

private:
    T* m_closure;
};

namespace detail {

// The closure type that is left of a method once its first `Bound` parameters have values.
template <std::size_t Bound, class Result, class... Parameters>
struct Unbound {
    using Type = Closure<Result, Parameters...>;
};

template <std::size_t Bound, class Result, class First, class... Rest>
requires(Bound > 0) struct Unbound<Bound, Result, First, Rest...> : Unbound<Bound - 1, Result, Rest...> {
};

}  // namespace detail

// Calls a member function with the bound values followed by the arguments of Run().
template <bool SelfDelete, class Interface, class Object, class Method, class... Bound>
class MethodClosure;

template <bool SelfDelete, class Result, class... Arguments, class Object, class Method, class... Bound>
class MethodClosure<SelfDelete, Closure<Result, Arguments...>, Object, Method, Bound...> final
    : public Closure<Result, Arguments...> {
public:
    MethodClosure(Object* object, Method method, Bound... bound)
        : m_object(object), m_method(method), m_bound(std::move(bound)...) {}

    bool IsSelfDelete() const override { return SelfDelete; }

    Result Run(Arguments... arguments) override {
        const ConditionalAutoDeleter<SelfDelete, MethodClosure> guard(this);
        const auto call = [&](Bound&... bound) -> Result {
            return (m_object->*m_method)(bound..., std::forward<Arguments>(arguments)...);
        };
        return std::apply(call, m_bound);
    }

private:
    Object* m_object;
    Method m_method;
    std::tuple<Bound...> m_bound;
};

// A closure that can be run any number of times. The object must outlive it.
template <class Object, class Class, class Result, class... Parameters, class... Bound>
auto NewPermanentClosure(Object* object, Result (Class::*method)(Parameters...), Bound... bound) {
    using Interface = typename detail::Unbound<sizeof...(Bound), Result, Parameters...>::Type;
    using Made = MethodClosure<false, Interface, Object, decltype(method), Bound...>;
    return std::unique_ptr<Interface>(std::make_unique<Made>(object, method, std::move(bound)...));
}
