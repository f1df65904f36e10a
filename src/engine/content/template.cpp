/*
 * Creates objects by copying trees, and resolves the template names that content gives. A copy is
 * assembled dormant, put under its parent, posed and only then woken, so its create steps already
 * find it in its final place. Templates themselves come from the Library, which builds them on
 * demand.
 */
#include "engine/content/template.h"

#include <unordered_map>

#include <fmt/core.h>

#include "engine/content/library.h"
#include "engine/core/values.h"
#include "engine/core/world.h"

namespace engine {
namespace {

class TreeCopier : public ValueVisitor {
public:
    GameObject& CopyOf(GameObject& original) {
        GameObject& copy = World::Current().NewDormant();
        CopyShape(original, copy);
        // Starts only when the whole shape exists. A setting of the root may refer to the last
        // child, whose copy has to be known by then.
        for (const Pair& pair : pairs) CopySettings(pair);
        return copy;
    }

private:
    struct Pair {
        const TypeInfo* type;
        Object* original;
        Object* copy;
    };

    void CopyShape(GameObject& original, GameObject& copy) {
        World& world = World::Current();
        Note({&TypeOf<GameObject>(), &original, &copy});
        for (Component* component : original.Components()) {
            Note({&component->Description(), component, &world.Attach(copy, component->Description())});
        }
        for (GameObject* child : original.Children()) CopyShape(*child, world.NewChild(copy));
    }

    void Note(const Pair& pair) {
        pairs.push_back(pair);
        copies[pair.original] = pair.copy;
    }

    void CopySettings(const Pair& pair) {
        // Only described settings are carried over; other fields keep what a newly attached
        // component starts with.
        pair.type->ForEachSetting([&](const Field& field) {
            field.access(pair.original, Field::Access::Read, [&](void* from) {
                field.access(pair.copy, Field::Access::Write, [&](void* to) {
                    field.ops->copy(to, from);
                    // Walks the copied value, not the original, so the template's own references
                    // stay as they are.
                    field.ops->walk(to, *this);
                });
            });
        });
    }

    void OnReference(Handle& reference) override {
        // A target outside the copied tree has no entry, so the copy goes on sharing it with the
        // original.
        if (const auto found = copies.find(reference.Target()); found != copies.end())
            reference = Handle(found->second);
    }

    std::vector<Pair> pairs;
    std::unordered_map<const Object*, Object*> copies;
};

}  // namespace

GameObject& Copy(GameObject& original, const Placement& placement) {
    GameObject* copy = &TreeCopier().CopyOf(original);
    // Comes before the pose is set, since taking a new parent afterwards would move the copy away
    // from the position it was given.
    if (placement.parent) World::Current().Adopt(*placement.parent, *copy);
    if (placement.position) copy->SetPosition(*placement.position);
    if (placement.angle) copy->SetAngle(*placement.angle);
    World::Current().Wake({&copy, 1});
    return *copy;
}

Object* ReadTemplate(const TypeInfo& type, const Node& node, GameObject* origin) {
    const std::string& name = node.AsString();
    // A name such as "./Door" is looked up as "Door" from the origin instead of among the
    // templates.
    if (name.starts_with("./")) return ReadReference(type, Node::Scalar(name.substr(2), node.Where()), origin);
    const Ref<GameObject> found = Library::Current().FindTemplate(name);
    if (!found) node.Fail(fmt::format("unknown template '{}'", name));
    if (&type == &TypeOf<GameObject>()) return found.Get();
    const Ref<Component> component = found->Get(type);
    if (!component) node.Fail(fmt::format("the template '{}' has no {}", name, type.name));
    return component.Get();
}

Template FindTemplate(std::string_view name) {
    return Library::Current().FindTemplate(name);
}

}  // namespace engine
