/*
 * Holds the parts of reading, walking and showing values that need no template. `ReadSetting`
 * finds a field by its key and reads through the field's ops, which for a record lead to
 * `ReadRecord` and back here for each entry. Bad content goes to the node's `Fail`, and the code
 * after it relies on that not returning.
 */
#include "engine/core/values.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "engine/core/game_object.h"

namespace engine {
namespace {

/// Picks a component by "Type" or "Type#n", counting from 1.
Component* PickComponent(GameObject& object, const std::string& choice, const Node& node) {
    const std::size_t hash = choice.find('#');
    const TypeInfo* type = TypeInfo::Find(choice.substr(0, hash));
    if (!type) node.Fail(fmt::format("unknown type '{}'", choice.substr(0, hash)));
    // For "Door#2" `skip` starts at 1: the first match lowers it to 0 and the second is returned.
    // Subtypes count as matches, and a number beyond the last match gives null.
    int skip = hash == std::string::npos ? 0 : Node::Scalar(choice.substr(hash + 1), node.Where()).AsInt() - 1;
    for (Component* component : object.Components()) {
        if (component->Description().IsA(*type) && skip-- == 0) return component;
    }
    return nullptr;
}

}  // namespace

void ReadSetting(const TypeInfo& type, void* owner, const Node::Entry& entry, GameObject* origin) {
    const Field* field = type.FindField(entry.key);
    // State and static fields are refused just like unknown ones.
    if (!field || field->kind != Field::Kind::Setting) {
        entry.value.Fail(fmt::format("{} has no field '{}'", type.name, entry.key));
    }
    field->Read(owner, entry.value, origin);
}

void ReadRecord(const std::type_info& key, void* record, const Node& node, GameObject* origin) {
    const TypeInfo* type = TypeInfo::Find(key);
    if (!type) node.Fail("this field's type is not described");
    // Fields that the node does not mention keep the values they had.
    for (const Node::Entry& entry : node.Entries()) ReadSetting(*type, record, entry, origin);
}

int ReadEnumerator(const std::type_info& key, const Node& node) {
    const std::string& name = node.AsString();
    // A leading digit marks a plain number, which is taken without a look at the enumerators.
    if (!name.empty() && std::isdigit(static_cast<unsigned char>(name.front()))) return node.AsInt();
    const TypeInfo* type = TypeInfo::Find(key);
    if (!type) node.Fail("this field's enumeration is not described");
    const auto found = std::ranges::find(type->enumerators, name, &TypeInfo::Enumerator::name);
    if (found == type->enumerators.end()) node.Fail(fmt::format("{} has no member '{}'", type->name, name));
    return found->value;
}

Object* ReadReference(const TypeInfo& type, const Node& node, GameObject* origin) {
    if (node.IsNull()) return nullptr;
    const std::string& text = node.AsString();
    const std::size_t colon = text.find(':');
    // "Gate:Door#2" splits into the path "Gate" and the choice "Door#2"; without a colon the whole
    // text is the path.
    const std::string path = text.substr(0, colon);
    const Ref<GameObject> object = origin ? origin->FindNearest(path) : FindByName(path);
    if (!object) node.Fail(fmt::format("no object '{}'", path));
    if (&type == &TypeOf<GameObject>()) return object.Get();

    const bool chosen = colon != std::string::npos;
    Component* component = chosen ? PickComponent(*object, text.substr(colon + 1), node) : object->Get(type).Get();
    // A chosen component can be of any type, and `Ref::Get` later casts without checking, so a
    // mismatch has to be caught here.
    if (!component || !component->Description().IsA(type)) node.Fail(fmt::format("'{}' has no {}", text, type.name));
    return component;
}

void WalkSettings(const TypeInfo& type, void* owner, ValueVisitor& visitor) {
    type.ForEachSetting([&](const Field& field) {
        // Read access keeps property setters from running during a walk.
        field.access(owner, Field::Access::Read, [&](void* value) { field.ops->walk(value, visitor); });
    });
}

std::string ShowNumber(double number) {
    // Narrowed so that 0.1f shows as "0.1" and not with the extra digits it has as a double.
    return fmt::format("{}", static_cast<float>(number));
}

std::string ShowReference(const Handle& handle) {
    if (const auto* object = dynamic_cast<GameObject*>(handle.Target())) return object->name;
    if (const auto* component = dynamic_cast<Component*>(handle.Target())) return component->Owner().name;
    // An empty handle fails both casts and ends here as "none"; "set" is for a target that is
    // neither object nor component.
    return handle ? "set" : "none";
}

}  // namespace engine
