#pragma once

#include <functional>
#include <tuple>
#include <type_traits>

#include "engine/core/values.h"

/// Describes a component or a plain record, once, in the .cpp that defines it. The description serves content,
/// template copying, delayed calls, animation events, button bindings and the driver.
///
///     DESCRIBE(ThornPatch, BASE(Hazard), FIELDS(damage, period), METHODS(Retract), STATE(isOut), STATICS(total));
///
/// Only public members can be named, and none that is overloaded.
#define DESCRIBE(Type, ...)                                                       \
    [[maybe_unused]] static const bool EMBERS_JOIN(described, __COUNTER__) = [] { \
        using Self = Type;                                                        \
        [[maybe_unused]] ::engine::Describer<Self> describer(#Type);              \
        __VA_ARGS__;                                                              \
        return true;                                                              \
    }()

/// The described component type that this one derives from, unless that is `Component` itself.
#define BASE(Type) describer.Base<Type>()
/// Data members that content sets and that a template's copy inherits.
#define FIELDS(...) EMBERS_FOR_EACH(EMBERS_FIELD, __VA_ARGS__)
/// A field that is reached through a getter and a setter. The setter also runs on templates, before the create step.
#define PROPERTY(name, getter, setter) describer.Property<&Self::getter, &Self::setter>(#name)
/// Data members and getters, static or not, that are worth watching while the game runs.
#define STATE(...) EMBERS_FOR_EACH(EMBERS_STATE, __VA_ARGS__)
/// Static data members. List every one: this is what resets them between two runs in one process.
#define STATICS(...) EMBERS_FOR_EACH(EMBERS_STATIC, __VA_ARGS__)
/// Methods, static or not, that are called by name.
#define METHODS(...) EMBERS_FOR_EACH(EMBERS_METHOD, __VA_ARGS__)
/// A method that content calls by a name it cannot have in code.
#define METHOD_AS(name, method) describer.Callable<&Self::method>(name)
/// Among components that wake together, lower orders are created, enabled and stepped first; 0 unless given.
#define ORDER(order) describer.Order(order)

/// Lets content and the driver use an enumeration's member names, and `NameOf` give them.
#define DESCRIBE_ENUM(Type, ...)                                                  \
    [[maybe_unused]] static const bool EMBERS_JOIN(described, __COUNTER__) = [] { \
        using Self = Type;                                                        \
        ::engine::TypeInfo::Register(typeid(Self*), #Type).enumerators = {        \
            EMBERS_FOR_EACH(EMBERS_ENUMERATOR, __VA_ARGS__)};                     \
        return true;                                                              \
    }()

#define EMBERS_FIELD(name) describer.Data<&Self::name>(#name, ::engine::Field::Kind::Setting)
#define EMBERS_STATE(name) describer.State<&Self::name>(#name)
#define EMBERS_STATIC(name) describer.Static<&Self::name>(#name)
#define EMBERS_METHOD(name) describer.Callable<&Self::name>(#name)
#define EMBERS_ENUMERATOR(name)               \
    ::engine::TypeInfo::Enumerator {          \
#name, static_cast < int>(Self::name) \
    }

// Applies a macro to each argument. A macro cannot call itself, so each step leaves the next one unexpanded and
// the nested rescans carry on with it, for up to 85 arguments.
#define EMBERS_FOR_EACH(macro, ...) EMBERS_RESCAN(EMBERS_STEP(macro, __VA_ARGS__))
#define EMBERS_STEP(macro, first, ...) macro(first) __VA_OPT__(, EMBERS_NEXT_STEP EMBERS_PARENS(macro, __VA_ARGS__))
#define EMBERS_NEXT_STEP() EMBERS_STEP
#define EMBERS_PARENS ()
#define EMBERS_RESCAN(...) EMBERS_RESCAN_21(EMBERS_RESCAN_21(EMBERS_RESCAN_21(EMBERS_RESCAN_21(__VA_ARGS__))))
#define EMBERS_RESCAN_21(...) EMBERS_RESCAN_5(EMBERS_RESCAN_5(EMBERS_RESCAN_5(EMBERS_RESCAN_5(__VA_ARGS__))))
#define EMBERS_RESCAN_5(...) EMBERS_RESCAN_1(EMBERS_RESCAN_1(EMBERS_RESCAN_1(EMBERS_RESCAN_1(__VA_ARGS__))))
#define EMBERS_RESCAN_1(...) __VA_ARGS__
#define EMBERS_JOIN(a, b) EMBERS_JOIN_NOW(a, b)
#define EMBERS_JOIN_NOW(a, b) a##b

namespace engine {

/// A function's parameters as a tuple of values.
template <class Result, class... Args>
std::tuple<std::decay_t<Args>...> ParametersOf(Result (*)(Args...));
template <class Result, class Class, class... Args>
std::tuple<std::decay_t<Args>...> ParametersOf(Result (Class::*)(Args...));
template <class Result, class Class, class... Args>
std::tuple<std::decay_t<Args>...> ParametersOf(Result (Class::*)(Args...) const);

/// Fills in a `TypeInfo` for the macros above.
template <class T>
class Describer {
public:
    explicit Describer(std::string_view name) : type(TypeInfo::Register(typeid(T*), name)) {
        if constexpr (std::derived_from<T, Component> && !std::same_as<T, Component>) {
            type.baseKey = &typeid(Component*);
            if constexpr (std::is_default_constructible_v<T>) type.create = []() -> Component* { return new T(); };
        }
    }

    template <class Parent>
    requires std::derived_from<T, Parent> && std::derived_from<Parent, Component>
    void Base() { type.baseKey = &typeid(Parent*); }

    void Order(int order) { type.order = order; }

    template <auto member>
    void Data(std::string_view name, Field::Kind kind) {
        using Value = std::remove_reference_t<decltype(std::declval<T&>().*member)>;
        Add<Value>(name, kind, [](void* owner, Field::Access, Use use) { use(&(Self(owner).*member)); });
    }

    template <auto getter, auto setter>
    void Property(std::string_view name) {
        using Value = std::decay_t<decltype(Call<getter>(nullptr))>;
        Add<Value>(name, Field::Kind::Setting, [](void* owner, Field::Access access, Use use) {
            Value value = Call<getter>(owner);
            use(&value);
            if (access == Field::Access::Write) Call<setter>(owner, std::move(value));
        });
    }

    template <auto member>
    void State(std::string_view name) {
        if constexpr (std::is_member_object_pointer_v<decltype(member)>) {
            Data<member>(name, Field::Kind::State);
        } else {
            using Value = std::decay_t<decltype(Call<member>(nullptr))>;
            const Field::Kind kind = kIsMember<member> ? Field::Kind::State : Field::Kind::Static;
            Add<Value>(name, kind, [](void* owner, Field::Access access, Use use) {
                if (access == Field::Access::Write) throw ContentError("this value can only be read");
                Value value = Call<member>(owner);
                use(&value);
            });
        }
    }

    template <auto* variable>
    void Static(std::string_view name) {
        using Value = std::remove_pointer_t<decltype(variable)>;
        static const Value first = *variable;
        Add<Value>(name, Field::Kind::Static, [](void*, Field::Access, Use use) { use(variable); });
        type.fields.back().reset = [] { *variable = first; };
    }

    template <auto method>
    void Callable(std::string_view name) {
        using Parameters = decltype(ParametersOf(method));
        type.methods.push_back({name, std::tuple_size_v<Parameters>, !kIsMember<method>, CallWithNodes<method>});
    }

private:
    using Use = FunctionRef<void(void*)>;

    template <auto function>
    static constexpr bool kIsMember = std::is_member_function_pointer_v<decltype(function)>;

    static T& Self(void* owner) {
        using Root = std::conditional_t<std::derived_from<T, Object>, Object, T>;
        return *static_cast<T*>(static_cast<Root*>(owner));
    }

    template <auto function, class... Args>
    static decltype(auto) Call([[maybe_unused]] void* owner, Args&&... args) {
        if constexpr (kIsMember<function>) {
            return std::invoke(function, Self(owner), std::forward<Args>(args)...);
        } else {
            return function(std::forward<Args>(args)...);
        }
    }

    template <auto method>
    static std::string CallWithNodes(Object* target, std::span<const Node> nodes, GameObject* origin) {
        const auto call = [&](auto&&... arguments) -> std::string {
            [[maybe_unused]] auto next = nodes.begin();
            ((next != nodes.end() ? ReadValue(arguments, *next++, origin) : void()), ...);
            if constexpr (std::is_void_v<decltype(Call<method>(target, arguments...))>) {
                Call<method>(target, arguments...);
                return {};
            } else {
                return ShowValue(Call<method>(target, arguments...));
            }
        };
        return std::apply(call, decltype(ParametersOf(method))());
    }

    template <class Value>
    void Add(std::string_view name, Field::Kind kind, decltype(Field::access) access) {
        type.fields.push_back({name, kind, &kOpsOf<Value>, access});
    }

    TypeInfo& type;
};

}  // namespace engine
