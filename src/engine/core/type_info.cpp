/*
 * Keeps the table of described types and finds them by C++ type or by name. A description names
 * its base by key alone, and the pointer to it is resolved on first use. Searches for members,
 * type tests and the walk over settings all follow that chain of bases.
 */
#include "engine/core/type_info.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include <fmt/core.h>

namespace engine {
namespace {

// `byName` points into `byKey`, whose elements keep their addresses as the map grows. The
// references that `Register` returns stay good for the same reason.
struct Registry {
    std::unordered_map<std::type_index, TypeInfo> byKey;
    std::map<std::string, const TypeInfo*, std::less<>> byName;
};

// Types register while statics are still being initialised, in no particular order.
Registry& Types() {
    // Built on the first call, so even the earliest registration finds it ready.
    static Registry registry;
    return registry;
}

// Searches the type itself before its bases, so a member hides one of the same name further up.
template <class Member>
const Member* FindMember(const TypeInfo* type, std::vector<Member> TypeInfo::*members, std::string_view name) {
    for (; type; type = type->Base()) {
        const auto found = std::ranges::find(type->*members, name, &Member::name);
        if (found != (type->*members).end()) return &*found;
    }
    return nullptr;
}

}  // namespace

void Field::Read(void* owner, const Node& node, GameObject* origin) const {
    // Access is for writing, so a property's setter runs once the value has been read.
    access(owner, Access::Write, [&](void* value) { ops->read(value, node, origin); });
}

std::string Field::Show(void* owner) const {
    std::string text;
    access(owner, Access::Read, [&](void* value) { text = ops->show(value); });
    return text;
}

TypeInfo& TypeInfo::Register(const std::type_info& key, std::string_view name) {
    TypeInfo& type = Types().byKey[key];
    type.name = name;
    // A name can be taken only once, whether by the same type described again or by another.
    if (!Types().byName.emplace(name, &type).second) throw std::logic_error(type.name + " is described twice");
    return type;
}

const TypeInfo* TypeInfo::Find(const std::type_info& key) {
    const auto found = Types().byKey.find(key);
    return found == Types().byKey.end() ? nullptr : &found->second;
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = Types().byName.find(name);
    return found == Types().byName.end() ? nullptr : found->second;
}

const TypeInfo& TypeInfo::Get(const std::type_info& key) {
    if (const TypeInfo* type = Find(key)) return *type;
    throw std::logic_error(fmt::format("the type {} is not described", key.name()));
}

// Comes out sorted by name, since it follows `byName`.
std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, type] : Types().byName) all.push_back(type);
    return all;
}

void TypeInfo::ResetStatics() {
    for (const TypeInfo* type : All()) {
        for (const Field& field : type->fields) {
            if (field.reset) field.reset();
        }
    }
}

const TypeInfo* TypeInfo::Base() const {
    // Resolved late because a base may register after the types derived from it. Throws if it was
    // never described.
    if (baseKey && !base) base = &Get(*baseKey);
    return base;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    return this == &other || (Base() && Base()->IsA(other));
}

// The nearest order wins: under a base with 5, a type without one gets 5, while a type that states
// 0 keeps 0. With none in the chain it is 0.
int TypeInfo::CreationOrder() const {
    return order ? *order : Base() ? Base()->CreationOrder() : 0;
}

const Field* TypeInfo::FindField(std::string_view fieldName) const {
    return FindMember(this, &TypeInfo::fields, fieldName);
}

const Method* TypeInfo::FindMethod(std::string_view methodName) const {
    return FindMember(this, &TypeInfo::methods, methodName);
}

// Settings of the bases come first, from the root down.
void TypeInfo::ForEachSetting(FunctionRef<void(const Field&)> visit) const {
    if (Base()) Base()->ForEachSetting(visit);
    for (const Field& field : fields) {
        if (field.kind == Field::Kind::Setting) visit(field);
    }
}

std::string EnumeratorName(const std::type_info& key, int value) {
    if (const TypeInfo* type = TypeInfo::Find(key)) {
        const auto found = std::ranges::find(type->enumerators, value, &TypeInfo::Enumerator::value);
        if (found != type->enumerators.end()) return std::string(found->name);
    }
    // An undescribed type or an unnamed value shows as its number, such as "7".
    return std::to_string(value);
}

}  // namespace engine
