// How objects and components come and go. This is the only file that allocates or deletes them: an object is owned
// by its place in the hierarchy, and a component by its object.

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {
namespace {

/// Appends, making room by dropping dead entries first, so that a list nobody searches cannot grow for ever.
void Enlist(std::vector<Ref<Component>>& list, Component& component) {
    if (list.size() == list.capacity()) {
        RemoveDestroyed(list);
        list.reserve(2 * list.size());
    }
    list.push_back(component);
}

}  // namespace

GameObject& World::NewDormant() {
    return *roots.emplace_back(new GameObject());
}

GameObject& World::NewChild(GameObject& parent) {
    GameObject& child = *parent.children.emplace_back(new GameObject());
    child.parent = &parent;
    child.dormant = false;
    return child;
}

void World::Adopt(GameObject& parent, GameObject& dormantRoot) {
    std::erase(roots, &dormantRoot);
    dormantRoot.parent = &parent;
    parent.children.push_back(&dormantRoot);
    dormantRoot.MarkMoved();
}

Component& World::Attach(GameObject& object, const TypeInfo& type) {
    if (!type.create) throw std::logic_error(type.name + " is not a component that can be added");
    Component& component = *object.components.emplace_back(type.create());
    component.owner = &object;
    component.description = &type;
    component.onActiveObject = object.IsActive();
    if (const std::size_t index = object.components.size() - 1; index < GameObject::kMoveBits) {
        object.movesHeardBy |= GameObject::MoveBit(index);
    }
    object.contactsUnheard = 0;
    for (const TypeInfo* kind = &type; kind; kind = kind->Base()) Enlist(instances[kind], component);
    return component;
}

void World::Wake(std::span<GameObject* const> trees) {
    std::vector<Component*> affected;
    for (GameObject* tree : trees) {
        tree->dormant = false;
        tree->scene = currentScene;
        tree->RefreshActive(affected);
    }
    RunActivationSteps(affected);
}

void World::WakeChildren(GameObject& holder) {
    const std::vector<GameObject*> trees = std::exchange(holder.children, {});
    for (GameObject* tree : trees) {
        tree->parent = nullptr;
        roots.push_back(tree);
    }
    Delete(holder);
    Wake(trees);
}

void World::RunActivationSteps(std::vector<Component*>& affected) {
    std::ranges::stable_sort(affected, {},
                             [](Component* component) { return component->description->CreationOrder(); });
    for (Component* component : affected) {
        if (!component->owner->IsActive()) component->StopRoutines();
    }
    for (Component* component : affected) component->CreateIfDue();
    for (Component* component : affected) component->RefreshRunning();
}

void World::DestroyScene(SceneId scene) {
    std::vector<GameObject*> riders;
    for (GameObject* root : roots) {
        if (root->scene != scene || root->kept || root->dormant) continue;
        root->Destroy();
        root->ForEachInTree([&](GameObject& object) {
            if (object.kept) riders.push_back(&object);
        });
    }
    for (GameObject* rider : riders) rider->SetParent(nullptr);
    DestroyDoomed();

    // Destroy steps may have left something behind, such as a detached child or a parting effect.
    const auto isLeft = [scene](GameObject* root) { return root->scene == scene && !root->kept && !root->dormant; };
    if (std::ranges::any_of(roots, isLeft)) DestroyScene(scene);
}

void World::Doom(Object& object, float delay) {
    doomedByTime.emplace(delay > 0 ? Time::Now() + delay : Time::Now(), object);
}

void World::DestroyDoomed() {
    // Everything is torn down before anything is deleted, so that destroy steps still find their neighbours.
    std::vector<Ref<Object>> tornDown;
    while (!doomedByTime.empty() && doomedByTime.begin()->first <= Time::Now()) {
        const Ref<Object> doomed = doomedByTime.extract(doomedByTime.begin()).mapped();
        if (const auto object = doomed.As<GameObject>()) TearDown(*object);
        if (const auto component = doomed.As<Component>()) component->TearDown();
        tornDown.push_back(doomed);
    }
    for (const Ref<Object>& doomed : tornDown) {
        if (const auto object = doomed.As<GameObject>()) Delete(*object);
        if (const auto component = doomed.As<Component>()) Delete(*component);
    }
}

void World::TearDown(GameObject& object) {
    object.tornDown = true;
    for (std::size_t i = 0; i < object.components.size(); ++i) object.components[i]->TearDown();
    for (GameObject* child : std::vector(object.children)) {
        if (child->parent == &object) TearDown(*child);  // Unless a destroy step set it free.
    }
}

void World::Delete(GameObject& object) {
    // What was added to a dying object at the last moment has its destroy step only now, and that may add more.
    if (!object.tornDown) TearDown(object);
    while (!object.children.empty() || !object.components.empty()) {
        object.children.empty() ? Delete(*object.components.back()) : Delete(*object.children.back());
    }
    std::erase(object.Siblings(), &object);
    delete &object;
}

void World::Delete(Component& component) {
    component.TearDown();
    std::erase(component.owner->components, &component);
    component.owner->movesHeardBy = ~std::uint32_t{0};  // The bits have shifted; the next move asks them all again.
    delete &component;
}

}  // namespace engine
