#pragma once

#include <functional>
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
        return call(std::index_sequence_for<Bound...>(), std::forward<Arguments>(arguments)...);
    }

private:
    template <std::size_t... Index>
    Result call(std::index_sequence<Index...>, Arguments... arguments) {
        return std::invoke(m_method, m_object, std::get<Index>(m_bound)..., std::forward<Arguments>(arguments)...);
    }

    Object* m_object;
    Method m_method;
    std::tuple<Bound...> m_bound;
};

// The shapes in use, by their numbers of call arguments and bound values.
template <bool SelfDelete, class R, class Class, class Object>
using MethodClosure_Arg0_Bind0 = MethodClosure<SelfDelete, Closure<R>, Object, R (Class::*)()>;
template <bool SelfDelete, class R, class Class, class Object, class A1>
using MethodClosure_Arg1_Bind0 = MethodClosure<SelfDelete, Closure<R, A1>, Object, R (Class::*)(A1)>;
template <bool SelfDelete, class R, class Class, class Object, class A1, class A2>
using MethodClosure_Arg2_Bind0 = MethodClosure<SelfDelete, Closure<R, A1, A2>, Object, R (Class::*)(A1, A2)>;
template <bool SelfDelete, class R, class Class, class Object, class B1, class B2, class B3>
using MethodClosure_Arg0_Bind3 = MethodClosure<SelfDelete, Closure<R>, Object, R (Class::*)(B1, B2, B3),
                                               std::decay_t<B1>, std::decay_t<B2>, std::decay_t<B3>>;

// A closure that can be run any number of times. The object must outlive it.
template <class Object, class Class, class Result, class... Parameters, class... Bound>
auto NewPermanentClosure(Object* object, Result (Class::*method)(Parameters...), Bound... bound) {
    using Interface = typename detail::Unbound<sizeof...(Bound), Result, Parameters...>::Type;
    using Made = MethodClosure<false, Interface, Object, decltype(method), Bound...>;
    return std::unique_ptr<Interface>(std::make_unique<Made>(object, method, std::move(bound)...));
}
