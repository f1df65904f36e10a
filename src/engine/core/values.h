#pragma once

#include <array>
#include <concepts>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/core/type_info.h"

// How field values are read from content, searched and shown. Known from the start are numbers, texts, `Vec2`,
// `Color`, `Ref`, described enumerations and records, and lists of any of these. Another type joins in with
//
//     static T FromContent(const Node&);     or, to look up objects, (const Node&, GameObject* origin)
//     void Warm() const;                     if it is an asset that takes time to get ready
//     void Walk(ValueVisitor&);              if it holds references but is no described record
//     std::string Name() const;              if it has something to show

namespace engine {

void ReadSetting(const TypeInfo& type, void* owner, const Node::Entry& entry, GameObject* origin);
void ReadRecord(const std::type_info& key, void* record, const Node& node, GameObject* origin);
int ReadEnumerator(const std::type_info& key, const Node& node);
/// The object or component that a path names as seen from `origin`; null for a null node.
Object* ReadReference(const TypeInfo& type, const Node& node, GameObject* origin);
void WalkSettings(const TypeInfo& type, void* owner, ValueVisitor& visitor);
std::string ShowNumber(double number);
std::string ShowReference(const Handle& handle);

template <class Value>
constexpr bool kIsList = false;
template <class Item>
inline constexpr bool kIsList<std::vector<Item>> = !std::same_as<Item, bool>;
template <class Item, std::size_t size>
inline constexpr bool kIsList<std::array<Item, size>> = true;

template <class Value>
void ReadValue(Value& value, const Node& node, GameObject* origin);

template <class List>
void ReadList(List& list, const Node& node, GameObject* origin) {
    const auto items = node.Items();
    list = {};
    if constexpr (requires { list.resize(0); }) list.resize(items.size());
    if (items.size() > list.size()) node.Fail("too many entries");
    for (std::size_t i = 0; i < items.size(); ++i) ReadValue(list[i], items[i], origin);
}

template <class Value>
void ReadValue(Value& value, const Node& node, GameObject* origin) {
    if constexpr (requires { Value::FromContent(node, origin); }) {
        value = node.IsNull() ? Value() : Value::FromContent(node, origin);
    } else if constexpr (requires { Value::FromContent(node); }) {
        value = node.IsNull() ? Value() : Value::FromContent(node);
    } else if constexpr (std::same_as<Value, bool>) {
        value = node.AsBool();
    } else if constexpr (std::integral<Value>) {
        value = static_cast<Value>(node.AsInt());
    } else if constexpr (std::floating_point<Value>) {
        value = node.AsFloat();
    } else if constexpr (std::same_as<Value, std::string>) {
        value = node.IsNull() ? "" : node.AsString();
    } else if constexpr (std::same_as<Value, Vec2>) {
        value = node.AsVec2();
    } else if constexpr (std::same_as<Value, Color>) {
        value = node.AsColor();
    } else if constexpr (std::is_enum_v<Value>) {
        value = static_cast<Value>(ReadEnumerator(typeid(Value*), node));
    } else if constexpr (std::derived_from<Value, Handle>) {
        static_cast<Handle&>(value) = Handle(ReadReference(TypeOf<typename Value::Pointee>(), node, origin));
    } else if constexpr (kIsList<Value>) {
        ReadList(value, node, origin);
    } else {
        ReadRecord(typeid(Value*), &value, node, origin);
    }
}

template <class Value>
void WalkValue(Value& value, ValueVisitor& visitor) {
    if constexpr (std::derived_from<Value, Handle>) {
        visitor.OnReference(value);
    } else if constexpr (requires { value.Walk(visitor); }) {
        value.Walk(visitor);
    } else if constexpr (requires { value.Warm(); }) {
        visitor.OnAsset([&] { value.Warm(); });
    } else if constexpr (kIsList<Value>) {
        for (auto& item : value) WalkValue(item, visitor);
    } else if constexpr (std::is_class_v<Value>) {
        static const TypeInfo* record = TypeInfo::Find(typeid(Value*));
        if (record) WalkSettings(*record, &value, visitor);
    }
}

/// A reference shows the name of its object or "none", and a list its length.
template <class Value>
std::string ShowValue(const Value& value) {
    if constexpr (std::same_as<Value, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::integral<Value>) {
        return std::to_string(value);
    } else if constexpr (std::floating_point<Value>) {
        return ShowNumber(value);
    } else if constexpr (std::convertible_to<Value, std::string_view>) {
        return std::string(value);
    } else if constexpr (std::same_as<Value, Vec2>) {
        return "[" + ShowNumber(value.x) + ", " + ShowNumber(value.y) + "]";
    } else if constexpr (std::is_enum_v<Value>) {
        return NameOf(value);
    } else if constexpr (std::derived_from<Value, Handle>) {
        return ShowReference(value);
    } else if constexpr (requires { value.Name(); }) {
        return std::string(value.Name());
    } else if constexpr (requires { value.size(); }) {
        return std::to_string(value.size());
    } else {
        return "?";
    }
}

template <class Value>
inline constexpr ValueOps kOpsOf{
    typeid(Value),
    [](void* value, const Node& node, GameObject* origin) { ReadValue(*static_cast<Value*>(value), node, origin); },
    [](void* to, const void* from) { *static_cast<Value*>(to) = *static_cast<const Value*>(from); },
    [](void* value, ValueVisitor& visitor) { WalkValue(*static_cast<Value*>(value), visitor); },
    [](const void* value) { return ShowValue(*static_cast<const Value*>(value)); },
};

}  // namespace engine
