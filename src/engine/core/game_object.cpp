/*
 * Keeps the tree of objects and the state that follows from it. An object is listed either among
 * its parent's children or among the world's roots, and Siblings picks the list by `parent`.
 * Changes to the switch or the parent go through RefreshActive, which first updates the cached
 * activity of the subtree and then hands the affected components to the world to run their steps.
 * Look-ups by path search near an object first, while the free functions search the active objects
 * of the whole world.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

constexpr int kLayerCount = 32;

/// Splits "First/Rest" at its first slash.
std::pair<std::string_view, std::string_view> SplitPath(std::string_view path) {
    const std::size_t slash = path.find('/');
    return {path.substr(0, slash), slash == std::string_view::npos ? "" : path.substr(slash + 1)};
}

// Parents come before their children. An inactive object hides all below it, so the walk stops
// there.
template <class Predicate>
void CollectActive(std::span<GameObject* const> objects, Predicate matches, std::vector<Ref<GameObject>>& found) {
    for (GameObject* object : objects) {
        if (!object->IsActive()) continue;
        if (matches(*object)) found.push_back(object);
        CollectActive(object->Children(), matches, found);
    }
}

std::vector<Ref<GameObject>> FindAllWith(std::string GameObject::*label, std::string_view text) {
    std::vector<Ref<GameObject>> found;
    CollectActive(
        World::Current().Roots(), [&](const GameObject& object) { return object.*label == text; }, found);
    return found;
}

Ref<GameObject> FirstOf(const std::vector<Ref<GameObject>>& objects) {
    return objects.empty() ? nullptr : objects.front();
}

}  // namespace

// `active` reads the object's own switch, not the combined state, so an inactive ancestor does not
// show in it.
DESCRIBE(GameObject, FIELDS(name, tag), PROPERTY(at, LocalPosition, SetLocalPosition),
         PROPERTY(angle, LocalAngle, SetLocalAngle), PROPERTY(scale, LocalScale, SetLocalScale),
         PROPERTY(depth, LocalDepth, SetLocalDepth), PROPERTY(layer, Layer, SetLayer),
         PROPERTY(active, IsActiveSelf, SetActive), METHODS(SetActive, Destroy));

Ref<GameObject> GameObject::Create(std::string name, Vec2 position) {
    // It starts dormant, so name and position are in place before Wake lets anything run.
    GameObject* object = &World::Current().NewDormant();
    object->name = std::move(name);
    object->SetLocalPosition(position);
    World::Current().Wake({&object, 1});
    return object;
}

void GameObject::Destroy(float delay) {
    World::Current().Doom(*this, delay);
}

void GameObject::KeepAcrossScenes() {
    SetParent(nullptr);
    kept = true;
}

void GameObject::SetActive(bool active) {
    // Under an inactive ancestor this only stores the switch; it takes effect once the ancestor is
    // active.
    if (std::exchange(activeSelf, active) != active) RefreshActive();
}

// Collects first and runs the steps afterwards, so no step can change the tree while it is being
// walked.
void GameObject::RefreshActive() {
    std::vector<Component*> affected;
    RefreshActive(affected);
    World::Current().RunActivationSteps(affected);
}

void GameObject::RefreshActive(std::vector<Component*>& affected) {
    const bool active = activeSelf && !dormant && (!parent || parent->activeInHierarchy);
    // Children depend on this object only through activeInHierarchy, so if that stays the same,
    // nothing below can change either.
    if (std::exchange(activeInHierarchy, active) == active) return;
    for (Component* component : components) component->onActiveObject = active;
    affected.insert(affected.end(), components.begin(), components.end());
    for (GameObject* child : children) child->RefreshActive(affected);
}

void GameObject::SetLayer(int value) {
    if (value < 0 || value >= kLayerCount) return Log::Error("'{}' cannot be on layer {}", Path(), value);
    if (std::exchange(layer, value) == value) return;
    for (Component* component : components) {
        if (component->created) component->OnLayerChanged();
    }
}

Ref<Component> GameObject::Add(const TypeInfo& type) {
    Component& component = World::Current().Attach(*this, type);
    component.CreateIfDue();
    component.RefreshRunning();
    return component;
}

Ref<Component> GameObject::Get(const TypeInfo& type) const {
    const auto found = std::ranges::find_if(components, [&](Component* own) { return own->Description().IsA(type); });
    return found == components.end() ? nullptr : *found;
}

void GameObject::SendContact(Contact contact, Collider& other) {
    const std::uint8_t kind = Component::BitOf(contact);
    // The bit is set once a full round has found that every component ignores this kind.
    if (contactsUnheard & kind) return;
    bool anyListens = false;
    // By index, since a handler may add components.
    std::size_t i = 0;
    // Stops when a handler deactivates the object. If that leaves components unasked, `i` falls
    // short of the size and the kind is not marked as unheard.
    for (; i < components.size() && activeInHierarchy; ++i) {
        components[i]->ReceiveContact(contact, other);
        anyListens |= !(components[i]->ignoredContacts & kind);
    }
    // The ground under a crowd hears of every one of its contacts, each step; most objects do not listen to them all.
    if (!anyListens && i == components.size()) contactsUnheard |= kind;
}

void GameObject::SetParent(Ref<GameObject> newParent) {
    // Returning here also keeps the object's place among its siblings.
    if (newParent == parent) return;
    if (newParent && newParent->IsWithin(*this)) return Log::Error("'{}' cannot be its own ancestor", Path());

    // The world pose must be read before `parent` changes, since it is worked out through the
    // parent.
    const Vec2 position = Position();
    const Vec2 scale = Scale();
    const float angle = Angle();
    const float depth = Depth();
    const StepMotion motionSoFar = motion;

    // The scene that a kept object came from may be long gone, and would never take what it leaves behind.
    for (const GameObject* ancestor = parent; ancestor; ancestor = ancestor->parent) {
        // The last ancestor visited decides: the object takes the scene of its old root, or the
        // current scene if that root is kept. One without a parent keeps its own.
        scene = ancestor->kept ? World::Current().currentScene : ancestor->scene;
    }
    // Siblings follows `parent`, so it gives the old list here and the new one after the
    // assignment; the order of these three lines matters.
    std::erase(Siblings(), this);
    parent = newParent.Get();
    Siblings().push_back(this);

    const Vec2 inherited = parent ? parent->Scale() : Vec2(1, 1);
    // A world scale of 6 under a parent's 2 becomes a local 3. If the parent's scale is zero on
    // either axis, the local scale stays as it was, as there is nothing to divide by.
    if (inherited.x != 0 && inherited.y != 0) localScale = {scale.x / inherited.x, scale.y / inherited.y};
    SetAngle(angle);
    SetPosition(position);
    SetDepth(depth);
    motion = motionSoFar;  // The new local pose is no movement.
    MarkMoved();
    NotifyReparented();
    RefreshActive();
    if (tornDown) Destroy();  // Too late to be set free.
}

void GameObject::NotifyReparented() {
    // Descendants are told too, because their chain of ancestors has changed as well.
    ForEachInTree([](GameObject& object) {
        for (Component* component : object.components) {
            if (component->created) component->OnReparented();
        }
    });
}

void GameObject::DetachChildren() {
    // Walks a copy, since each SetParent erases the child from `children`.
    for (GameObject* child : std::vector(children)) child->SetParent(nullptr);
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
    // An object counts as within itself, so SetParent also refuses to make it its own parent.
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::vector<GameObject*>& GameObject::Siblings() const {
    return parent ? parent->children : World::Current().roots;
}

int GameObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void GameObject::SetSiblingIndex(int index) {
    std::vector<GameObject*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts places after the object has been taken out: moving a to 1 in a, b, c gives
    // b, a, c, and 99 is clamped to 2, the end.
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
    NotifyReparented();
}

Ref<GameObject> GameObject::FindChild(std::string_view path) const {
    const auto [first, rest] = SplitPath(path);
    const auto child = std::ranges::find(children, first, &GameObject::name);
    // Each step looks at direct children only, and ".." goes up, giving null at a root. Among
    // children of the same name the first is taken, even if only a later one holds the rest of the
    // path.
    GameObject* found = first == ".." ? parent : child == children.end() ? nullptr : *child;
    return !found || rest.empty() ? found : found->FindChild(rest);
}

Ref<GameObject> GameObject::FindNearest(std::string_view path) {
    const auto [first, rest] = SplitPath(path);
    GameObject* found = first == "." ? this : first == ".." ? parent : FindOutwards(first);
    if (!found || rest.empty()) return found;
    // An exact path wins. Otherwise the next name may lie deeper: for "Door/Handle/Knob" with
    // Handle two levels below Door, FindBelow finds Handle, and "./Knob" goes on from there by the
    // same rules.
    if (const Ref<GameObject> child = found->FindChild(rest)) return child;
    const auto [second, remainder] = SplitPath(rest);
    GameObject* below = found->FindBelow(second, nullptr);
    return !below || remainder.empty() ? below : below->FindNearest("./" + std::string(remainder));
}

GameObject* GameObject::FindOutwards(std::string_view wanted) {
    const GameObject* searched = nullptr;
    // Each turn widens the search to the parent's subtree and passes over the part already
    // searched. Descendants are tried before the scope itself. Afterwards `searched` is the root
    // of this tree.
    for (GameObject* scope = this; scope; searched = scope, scope = scope->parent) {
        if (GameObject* found = scope->FindBelow(wanted, searched)) return found;
        if (scope->name == wanted) return scope;
    }
    // Nothing that is still dormant may refer to the running world.
    return searched->dormant ? nullptr : FindByName(wanted).Get();
}

GameObject* GameObject::FindBelow(std::string_view wanted, const GameObject* searched) const {
    // Breadth first, so the match on the nearest level wins. The queue grows during the loop,
    // hence the index.
    std::vector<GameObject*> queue = children;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        GameObject* candidate = queue[i];
        if (candidate->name == wanted) return candidate;
        // The searched object's own name is still compared; only what lies below it is left out.
        if (candidate != searched) queue.insert(queue.end(), candidate->children.begin(), candidate->children.end());
    }
    return nullptr;
}

void GameObject::ForEachInTree(FunctionRef<void(GameObject&)> visit) {
    visit(*this);
    // By index and with a fresh size each time, so a visit may append children, which are then
    // visited too.
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->ForEachInTree(visit);
}

std::string GameObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

Ref<GameObject> FindByName(std::string_view name) {
    // Gathers all matches before taking the first, so the cost is a walk over all active objects.
    return FirstOf(FindAllWith(&GameObject::name, name));
}

Ref<GameObject> FindByTag(std::string_view tag) {
    return FirstOf(FindAllByTag(tag));
}

std::vector<Ref<GameObject>> FindAllByTag(std::string_view tag) {
    return FindAllWith(&GameObject::tag, tag);
}

Ref<Component> FindFirst(const TypeInfo& type) {
    for (const Ref<Component>& component : World::Current().InstancesOf(type)) {
        // Entries may be null, and components on inactive objects are passed over.
        if (component && component->IsOnActiveObject()) return component;
    }
    return nullptr;
}

std::vector<Ref<Component>> FindAll(const TypeInfo& type) {
    std::vector<Ref<Component>> found;
    for (const Ref<Component>& component : World::Current().InstancesOf(type)) {
        if (component && component->IsOnActiveObject()) found.push_back(component);
    }
    return found;
}

}  // namespace engine
