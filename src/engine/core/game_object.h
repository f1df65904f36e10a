#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/type_info.h"

namespace engine {

/// Tells loaded scenes apart.
enum class SceneId { None };

/// A thing in a scene: a pose, a place in the hierarchy, and the components that make it what it is.
class GameObject final : public Object {
public:
    // `name` and `tag` are declared last, away from what a step reads.

    /// A new, empty, active object in the current scene.
    static Ref<GameObject> Create(std::string name, Vec2 position = {});

    /// Destroys it with its children, at the end of the frame in which the delay ends. Asking twice is fine.
    void Destroy(float delay = 0);
    /// Takes it from its parent and lets it outlive scene changes.
    void KeepAcrossScenes();

    /// Switched on, and so are all its ancestors.
    bool IsActive() const { return activeInHierarchy; }
    bool IsActiveSelf() const { return activeSelf; }
    void SetActive(bool active);

    int Layer() const { return layer; }
    void SetLayer(int value);

    // Components. A look-up by type matches subtypes.

    /// Adds a component, which is created and enabled at once if the object is active.
    template <class T>
    Ref<T> Add();
    template <class T>
    Ref<T> Get() const;
    Ref<Component> Get(const TypeInfo& type) const;
    template <class T>
    std::vector<Ref<T>> GetAll() const;
    /// On this object or below it, depth first. Inactive descendants are passed over.
    template <class T>
    Ref<T> GetInChildren() const;
    template <class T>
    std::vector<Ref<T>> GetAllInChildren() const;
    /// On this object or the nearest ancestor that has one.
    template <class T>
    Ref<T> GetInParents() const;
    std::span<Component* const> Components() const { return components; }
    void SendContact(Contact contact, Collider& other);

    // Hierarchy.

    Ref<GameObject> Parent() const { return parent; }
    /// Keeps the world pose. Null sets the object free.
    void SetParent(Ref<GameObject> newParent);
    /// Do not hold on to this while adding or reparenting objects.
    std::span<GameObject* const> Children() const { return children; }
    void DetachChildren();
    bool IsWithin(const GameObject& ancestor) const;
    int SiblingIndex() const;
    /// An index past the end means last.
    void SetSiblingIndex(int index);
    /// A child by name, or a descendant by "Name/Name", active or not.
    Ref<GameObject> FindChild(std::string_view path) const;
    /// As content does it: the path starts at ".", ".." or the nearest object of that name, below this one or further
    /// out.
    Ref<GameObject> FindNearest(std::string_view path);
    /// Visits this object and all below it, parents first, active or not.
    void ForEachInTree(FunctionRef<void(GameObject&)> visit);
    /// The names from the root down, for messages.
    std::string Path() const;

    // Pose. Angles are degrees counter-clockwise and read 0 to 360. Values that are not finite are refused.

    Vec2 Position() const { return WorldTransform().origin; }
    void SetPosition(Vec2 position);
    float Angle() const;
    void SetAngle(float degrees);
    Vec2 Scale() const;
    Vec2 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec2 position);
    float LocalAngle() const { return localAngle; }
    void SetLocalAngle(float degrees);
    Vec2 LocalScale() const { return localScale; }
    void SetLocalScale(Vec2 scale);
    /// The third coordinate. It only breaks ties in drawing order: deeper is further back.
    float Depth() const { return parent ? parent->Depth() + localDepth : localDepth; }
    void SetDepth(float depth) { localDepth = parent ? depth - parent->Depth() : depth; }
    float LocalDepth() const { return localDepth; }
    void SetLocalDepth(float depth) { localDepth = depth; }

    Vec2 Right() const { return kRight.Rotated(Angle()); }
    Vec2 Up() const { return kUp.Rotated(Angle()); }
    /// Turns the object so that its up points along `direction`; zero changes nothing.
    void SetUp(Vec2 direction);
    /// Moves along the object's own axes.
    void Translate(Vec2 offset) { SetPosition(Position() + offset.Rotated(Angle())); }
    const Affine& WorldTransform() const { return poseIsStale ? RefreshPose() : worldTransform; }

    /// The pose as it is drawn, between the last two physics steps. For drawing, and for scenery that is placed
    /// in a late step by where something else appears; never for game logic.
    Affine DrawnTransform() const;

private:
    friend class World;

    /// How far the last physics step moved the object against its parent.
    struct StepMotion {
        std::int64_t step = -1;
        Vec2 shift;
        float turn = 0;
    };

    GameObject() = default;
    ~GameObject() override = default;

    Ref<Component> Add(const TypeInfo& type);
    template <class T>
    void CollectInChildren(std::vector<Ref<T>>& found) const;
    std::vector<GameObject*>& Siblings() const;
    GameObject* FindBelow(std::string_view wanted, const GameObject* searched) const;
    GameObject* FindOutwards(std::string_view wanted);
    void NotifyReparented();
    /// Brings `activeInHierarchy` up to date below here, and lists the components of the objects that changed.
    void RefreshActive(std::vector<Component*>& affected);
    void RefreshActive();

    const Affine& RefreshPose() const;
    void MarkMoved();
    /// Calls the components that may listen for moves, and notes which of them turned out not to.
    void TellMoved();
    static constexpr std::size_t kMoveBits = 32;
    static constexpr std::uint32_t MoveBit(std::size_t index) { return std::uint32_t{1} << index; }
    void RecordMotion(Vec2 shift, float turn);
    bool MovedInLastStep() const;

    // What a walking crowd reads and writes in every step comes first, in the fewest cache lines; the first field
    // fills the gap after the base's slot number.
    /// One bit for each of the first components that may listen for moves: a move visits those alone, and so reads
    /// nothing of the rest, which on a walking crowd lie far apart in memory. A new one may listen until asked.
    std::uint32_t movesHeardBy = 0;
    std::vector<Component*> components;
    std::vector<GameObject*> children;
    GameObject* parent = nullptr;
    Vec2 localPosition;
    Vec2 localScale{1, 1};
    float localAngle = 0;
    float localDepth = 0;
    mutable Affine worldTransform;
    mutable bool poseIsStale = true;
    /// A child's pose has been worked out since the last move marked them all stale.
    mutable bool hasFreshChild = false;
    bool activeInHierarchy = false;
    /// Likewise, one bit for each kind of contact.
    std::uint8_t contactsUnheard = 0;
    int layer = 0;

    StepMotion motion;
    SceneId scene = SceneId::None;
    bool activeSelf = true;
    /// The root of a template, or of something still being built: nothing in it runs.
    bool dormant = true;
    bool kept = false;
    bool tornDown = false;

public:
    std::string name;
    std::string tag;
};

// Searches of the whole world. They see active objects only, in a stable order.

Ref<GameObject> FindByName(std::string_view name);
Ref<GameObject> FindByTag(std::string_view tag);
std::vector<Ref<GameObject>> FindAllByTag(std::string_view tag);
Ref<Component> FindFirst(const TypeInfo& type);
std::vector<Ref<Component>> FindAll(const TypeInfo& type);

template <class T>
Ref<T> FindFirst() {
    return static_cast<T*>(FindFirst(TypeOf<T>()).Get());
}

template <class T>
std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> found;
    for (const Ref<Component>& component : FindAll(TypeOf<T>())) found.push_back(static_cast<T*>(component.Get()));
    return found;
}

template <class T>
Ref<T> GameObject::Add() {
    return static_cast<T*>(Add(TypeOf<T>()).Get());
}

template <class T>
Ref<T> GameObject::Get() const {
    return static_cast<T*>(Get(TypeOf<T>()).Get());
}

template <class T>
std::vector<Ref<T>> GameObject::GetAll() const {
    std::vector<Ref<T>> found;
    for (Component* component : components) {
        if (component->Description().IsA(TypeOf<T>())) found.push_back(static_cast<T*>(component));
    }
    return found;
}

template <class T>
Ref<T> GameObject::GetInChildren() const {
    if (const Ref<T> own = Get<T>()) return own;
    for (const GameObject* child : children) {
        if (const Ref<T> found = child->activeSelf ? child->GetInChildren<T>() : nullptr) return found;
    }
    return nullptr;
}

template <class T>
void GameObject::CollectInChildren(std::vector<Ref<T>>& found) const {
    for (const Ref<T>& own : GetAll<T>()) found.push_back(own);
    for (const GameObject* child : children) {
        if (child->activeSelf) child->CollectInChildren(found);
    }
}

template <class T>
std::vector<Ref<T>> GameObject::GetAllInChildren() const {
    std::vector<Ref<T>> found;
    CollectInChildren(found);
    return found;
}

template <class T>
Ref<T> GameObject::GetInParents() const {
    const Ref<T> own = Get<T>();
    return own || !parent ? own : parent->GetInParents<T>();
}

template <class T>
Ref<T> Component::Get() const {
    return owner->Get<T>();
}

}  // namespace engine
