/*
 * Works out inheritance on document trees, without touching game objects. Overlay starts from a
 * base, lays the extended templates over it in the order they are listed, and then the
 * definition's own entries, so what comes later wins. OverlayChildren does the same for each child
 * by its key and calls back into Overlay. OverlayScene follows the same pattern for scenes, with
 * the theme between the extended scenes and the scene's own entries.
 */
#include "engine/content/definitions.h"

#include <algorithm>
#include <cctype>

#include "engine/content/library.h"

namespace engine {
namespace {

using Entries = std::vector<Node::Entry>;

Node& ValueAt(Entries& entries, const std::string& key) {
    const auto found = std::ranges::find(entries, key, &Node::Entry::key);
    return found != entries.end() ? found->value : entries.emplace_back(Node::Entry{key}).value;
}

Entries EntriesOf(const Node& map) {
    return {map.Entries().begin(), map.Entries().end()};
}

/// The names of the documents that are being resolved, outermost first.
using Lineage = std::vector<std::string>;

// The lineage is a copy, so two parents may share a base; only a name met again on its own path
// fails. If a extends b and b extends a, resolving a gives {b}, then {b, a}, and then b is found a
// second time. Without this the loading would never end.
Lineage Extended(Lineage lineage, const Node& name) {
    if (std::ranges::count(lineage, name.AsString()) > 0) name.Fail("this extends or contains itself");
    lineage.push_back(name.AsString());
    return lineage;
}

/// A component that says `replaces` takes over the place and the values of an inherited one. Gives its own values.
Node TakeOverComponent(Entries& entries, const Node::Entry& component) {
    const Node replaced = component.value.IsMap() ? component.value["replaces"] : Node();
    if (!replaced) return component.value;
    const auto inherited = std::ranges::find(entries, replaced.AsString(), &Node::Entry::key);
    if (inherited == entries.end()) replaced.Fail("there is no such component to replace");
    // Only the key changes, so the entry keeps its position, and its old values stay as the base
    // that Overlay merges the new ones into.
    inherited->key = component.key;

    Entries own = EntriesOf(component.value);
    std::erase_if(own, [](const Node::Entry& entry) { return entry.key == "replaces"; });
    return Node::Map(std::move(own), component.value.Where());
}

Node Overlay(const Node& base, const Node& definition, const Lineage& lineage);

Node OverlayChildren(const Node& base, const Node& children, const Lineage& lineage) {
    Entries entries = EntriesOf(base);
    for (const Node::Entry& child : children.Entries()) {
        Library::Current().Attempt([&] {
            const Node inherited = base[child.key];
            // A child that was removed further down and is defined again starts from nothing. A
            // removal itself stays in the result as a marker, which the builder skips.
            const Node resolved = IsRemoved(child.value)
                                      ? child.value
                                      : Overlay(IsRemoved(inherited) ? Node() : inherited, child.value, lineage);
            ValueAt(entries, child.key) = resolved;
        });
    }
    return Node::Map(std::move(entries), children.Where());
}

/// Lays a definition over one that is resolved already.
Node Overlay(const Node& base, const Node& definition, const Lineage& lineage) {
    if (definition.IsScalar()) return Overlay(base, Node::Map({{"extends", definition}}, definition.Where()), lineage);

    Node inherited = base;
    const Node parents = definition["extends"];
    for (const Node& name : parents.Items())
        inherited = Overlay(inherited, Library::Current().Load("templates", name), Extended(lineage, name));

    Entries entries = EntriesOf(inherited);
    for (const Node::Entry& entry : definition.Entries()) {
        const std::string& key = entry.key;
        if (key == "extends" || key == "abstract") continue;
        // Comes before the lookup below, because it may rename an inherited entry to `key`;
        // otherwise ValueAt would add an empty one.
        const Node value = TakeOverComponent(entries, entry);
        Node& merged = ValueAt(entries, key);
        // A component key with nothing after it only asks for the component to be there, so
        // inherited values are left alone.
        const bool isBareComponent =
            value.IsNull() && merged.IsMap() && std::isupper(static_cast<unsigned char>(key[0]));
        if (key == "children") {
            merged = OverlayChildren(merged, value, lineage);
        } else if (!isBareComponent) {
            merged = Merge(merged, value);
        }
    }
    return Node::Map(std::move(entries), definition.Where());
}

Node OverlayScene(const Node& base, const Node& definition, const Lineage& lineage) {
    definition.AllowOnly({"index", "extends", "theme", "objects", "legend", "origin", "map"});
    Node inherited = base;
    const Node parents = definition["extends"];
    for (const Node& name : parents.Items())
        inherited = OverlayScene(inherited, Library::Current().Load("scenes", name), Extended(lineage, name));
    if (const Node theme = definition["theme"]) {
        // The theme "cave" loads the scene "cave_theme". The new name keeps the place of the old
        // one, so a failure points at the `theme` entry.
        const Node name = Node::Scalar(theme.AsString() + "_theme", theme.Where());
        inherited = OverlayScene(inherited, Library::Current().Load("scenes", name), Extended(lineage, name));
    }

    Entries entries = EntriesOf(inherited);
    // Starts with an empty lineage, because the one here holds scene names while objects extend
    // templates; a template named like a scene would be taken for a loop.
    ValueAt(entries, "objects") = OverlayChildren(inherited["objects"], definition["objects"], {});
    const Node ownLegend = definition["legend"];
    Entries legend = EntriesOf(inherited["legend"]);
    // A symbol defined again gets its new meaning whole; nothing of the inherited one is merged
    // in.
    for (const auto& [symbol, meaning] : ownLegend.Entries()) ValueAt(legend, symbol) = meaning;
    ValueAt(entries, "legend") = Node::Map(std::move(legend));
    for (const char* key : {"origin", "map"}) ValueAt(entries, key) = Merge(inherited[key], definition[key]);
    return Node::Map(std::move(entries), definition.Where());
}

}  // namespace

Node ResolveObject(const Node& definition) {
    return Overlay({}, definition, {});
}

Node ResolveScene(const Node& definition) {
    return OverlayScene({}, definition, {});
}

bool IsRemoved(const Node& definition) {
    return definition.IsScalar() && definition.AsString() == "removed";
}

std::string_view WithoutNumber(std::string_view key) {
    return key.substr(0, key.find('#'));
}

}  // namespace engine
