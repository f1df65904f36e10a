/*
 * Builds objects from definitions in two steps. Shape walks a definition, reads the object's own
 * settings, makes its children and attaches its components, whose fields it only puts aside in
 * `pending`. Finish fills those fields in and has the components validated, so it must come after
 * all the shaping. Failures are caught entry by entry, so a bad one does not keep its siblings
 * from being built.
 */
#include "engine/content/builder.h"

#include <cctype>

#include <fmt/core.h>

#include "engine/content/definitions.h"
#include "engine/content/library.h"
#include "engine/core/values.h"
#include "engine/core/world.h"

namespace engine {
namespace {

bool NamesComponent(const std::string& key) {
    // A few types are spelled in lower case.
    return std::isupper(static_cast<unsigned char>(key[0])) || TypeInfo::Find(WithoutNumber(key));
}

/// Gives a failure that does not know its place the place of `node`.
void AttemptAt(const Node& node, FunctionRef<void()> step) {
    Library::Current().Attempt([&] {
        try {
            step();
        } catch (const ContentError&) {
            // This one has its place already; the handler below would put it at `node` instead.
            throw;
        } catch (const std::exception& error) {
            node.Fail(error.what());
        }
    });
}

}  // namespace

void Builder::Shape(GameObject& object, const Node& definition) {
    for (const Node::Entry& entry : definition.Entries()) {
        if (entry.key == "map" || entry.key == "legend" || entry.key == "origin") continue;
        AttemptAt(entry.value, [&] {
            if (entry.key == "children") return ShapeChildren(object, entry.value);
            if (NamesComponent(entry.key)) return AddComponent(object, entry);
            ReadSetting(TypeOf<GameObject>(), static_cast<Object*>(&object), entry, &object);
        });
    }
    if (definition["map"]) AttemptAt(definition["map"], [&] { PlaceMap(*this, object, definition); });
}

void Builder::ShapeChildren(GameObject& parent, const Node& children) {
    for (const auto& [key, definition] : children.Entries()) {
        if (IsRemoved(definition)) continue;
        GameObject& child = World::Current().NewChild(parent);
        Shape(child, definition);
        // Set after shaping, so the key has the last word on the name: "Torch#2" gives a child
        // called "Torch".
        child.name = WithoutNumber(key);
    }
}

void Builder::AddComponent(GameObject& object, const Node::Entry& entry) {
    if (IsRemoved(entry.value)) return;
    const TypeInfo* type = TypeInfo::Find(WithoutNumber(entry.key));
    if (!type) entry.value.Fail(fmt::format("unknown type '{}'", entry.key));
    // Finish uses this pointer, so the component must live until then.
    pending.push_back({&World::Current().Attach(object, *type), entry.value});
}

void Builder::Finish() {
    for (const Pending& each : pending) {
        Component& component = *each.component;
        AttemptAt(each.fields, [&] {
            for (const Node::Entry& field : each.fields.Entries()) {
                AttemptAt(field.value, [&] {
                    ReadSetting(component.Description(), static_cast<Object*>(&component), field, &component.Owner());
                });
            }
        });
    }
    // A loop of its own, so that a check that looks at another component finds its fields already
    // read.
    for (const Pending& each : pending) AttemptAt(each.fields, [&] { each.component->Validate(); });
    pending.clear();
}

}  // namespace engine
