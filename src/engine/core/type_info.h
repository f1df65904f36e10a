#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/function_ref.h"

namespace engine {

class Component;
class GameObject;
class Handle;
class Node;
class Object;

/// Is shown the references and assets inside a value, however deeply they lie in lists and records.
class ValueVisitor {
public:
    virtual void OnReference(Handle&) {}
    /// `warm` gets the asset ready for use.
    virtual void OnAsset(FunctionRef<void()> /*warm*/) {}

protected:
    ~ValueVisitor() = default;
};

/// What can be done with a value whose type is known only at run time.
struct ValueOps {
    const std::type_info& type;
    void (*read)(void* value, const Node& node, GameObject* origin);
    void (*copy)(void* to, const void* from);
    void (*walk)(void* value, ValueVisitor& visitor);
    std::string (*show)(const void* value);
};

/// A described member. Its `owner` is an `Object*` for objects and components, a record's address, or null for a
/// static.
struct Field {
    enum class Kind {
        Setting,  ///< Set by content and copied with a template.
        State,    ///< Only watched and poked while the game runs.
        Static,
    };
    enum class Access { Read, Write };

    std::string_view name;
    Kind kind;
    const ValueOps* ops;
    /// Lends the value to `use`; a property's setter runs afterwards when the access is a write.
    void (*access)(void* owner, Access access, FunctionRef<void(void*)> use);
    /// Gives a static its first value back.
    void (*reset)() = nullptr;

    /// Names of objects in `node` are looked up from `origin`.
    void Read(void* owner, const Node& node, GameObject* origin) const;
    std::string Show(void* owner) const;

    template <class Value>
    bool Holds() const {
        return ops->type == typeid(Value);
    }

    /// The field must hold that very type.
    template <class Value>
    void Set(void* owner, const Value& value) const {
        access(owner, Access::Write, [&](void* stored) { *static_cast<Value*>(stored) = value; });
    }
};

/// A described method.
struct Method {
    std::string_view name;
    std::size_t parameterCount;
    bool isStatic;
    /// Parameters beyond `arguments` are blank. Gives the result as text.
    std::string (*call)(Object* target, std::span<const Node> arguments, GameObject* origin);
};

/// What `DESCRIBE` and `DESCRIBE_ENUM` record of a type.
struct TypeInfo {
    struct Enumerator {
        std::string_view name;
        int value;
    };

    std::string name;
    /// Types are keyed by `typeid(T*)`, which unlike `typeid(T)` can be had of a forward declaration.
    const std::type_info* baseKey = nullptr;
    std::optional<int> order;
    std::vector<Field> fields;
    std::vector<Method> methods;
    std::vector<Enumerator> enumerators;
    /// Set for a component type that can be made.
    Component* (*create)() = nullptr;

    static TypeInfo& Register(const std::type_info& key, std::string_view name);
    static const TypeInfo* Find(const std::type_info& key);
    static const TypeInfo* Find(std::string_view name);
    /// Throws when the type was never described.
    static const TypeInfo& Get(const std::type_info& key);
    static std::vector<const TypeInfo*> All();
    /// Gives every described static its first value back, so that one process can run the game many times.
    static void ResetStatics();

    const TypeInfo* Base() const;
    bool IsA(const TypeInfo& other) const;
    int CreationOrder() const;
    /// These also search the bases.
    const Field* FindField(std::string_view fieldName) const;
    const Method* FindMethod(std::string_view methodName) const;
    void ForEachSetting(FunctionRef<void(const Field&)> visit) const;

private:
    mutable const TypeInfo* base = nullptr;
};

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo& type = TypeInfo::Get(typeid(T*));
    return type;
}

/// The name of a described enumeration's member; its number when it has none.
std::string EnumeratorName(const std::type_info& key, int value);

template <class Enum>
std::string NameOf(Enum value) {
    return EnumeratorName(typeid(Enum*), static_cast<int>(value));
}

}  // namespace engine
