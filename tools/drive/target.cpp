/*
 * Resolves textual targets against the running scene and reads, writes or calls what they name.
 * The forms `scene` and `pref:` are handled first; the rest go through `Member`, which looks up
 * type, object and component once, in its constructor. Malformed targets and unknown types throw
 * `Failure` there, while a missing object or component just leaves an empty reference. The callers
 * then decide whether that means no value, false or a failure.
 */
#include "drive/target.h"

#include "engine/content/scenes.h"
#include "engine/core/values.h"
#include "engine/core/world.h"
#include "platform/preferences.h"

namespace drive {

using namespace engine;
using platform::Preferences;

namespace {

constexpr std::string_view kPreferencePrefix = "pref:";

/// `[OBJECT:]Type.name` or `OBJECT:name`, taken apart and looked up.
struct Member {
    explicit Member(const std::string& target) {
        // The last colon splits, so an object path may itself contain colons. Dots are searched
        // only behind it, so `Room/Lamp.2:active` has no type part.
        const std::size_t colon = target.rfind(':');
        const bool namesObject = colon != std::string::npos;
        name = namesObject ? target.substr(colon + 1) : target;
        if (namesObject) object = FindObject(target.substr(0, colon));

        const std::size_t dot = name.find('.');
        if (dot == std::string::npos) {
            if (!namesObject) throw Failure("'{}' is not of the form Type.member", target);
            return;
        }
        type = TypeInfo::Find(name.substr(0, dot));
        if (!type) throw Failure("there is no type '{}'", name.substr(0, dot));
        name.erase(0, dot + 1);
        component = !namesObject ? FindFirst(*type) : object ? object->Get(*type) : nullptr;
        // With a type given, `object` and `component` are set or empty together. A named object
        // that lacks the component is therefore dropped, and `RequireObject` fails for it too.
        object = component ? &component->Owner() : nullptr;
    }

    bool IsCoordinate() const { return name == "x" || name == "y"; }
    bool IsActiveFlag() const { return !type && name == "active"; }
    /// As the description of a type wants it.
    Object* Owner() const { return component.Get(); }

    const Field& AsField() const {
        const Field* field = type ? type->FindField(name) : nullptr;
        if (!field) throw Failure("{} has no described field '{}'", TypeName(), name);
        return *field;
    }

    const Method& AsMethod() const {
        const Method* method = type ? type->FindMethod(name) : nullptr;
        if (!method) throw Failure("{} has no described method '{}'", TypeName(), name);
        return *method;
    }

    GameObject& RequireObject() const {
        if (!object) throw Failure("found no live {}", TypeName());
        return *object;
    }

    std::string TypeName() const { return type ? type->name : "object"; }

    std::string name;
    const TypeInfo* type = nullptr;
    Ref<GameObject> object;
    Ref<Component> component;
};

std::string ReadPreference(std::string_view key) {
    // A key that was never stored reads as the integer 0, not as a missing value.
    return std::visit([](const auto& value) { return ShowValue(value); }, Preferences::Find(key).value_or(0));
}

/// An entry keeps its type. A new one is what its value looks like: 1, 1.0 or a text.
void WritePreference(std::string_view key, const std::string& value) {
    const auto old = Preferences::Find(key);
    // The stored type decides before the look of the value does: 2 written over a float stays a
    // float, and 5 written over a text stays a text.
    if (old ? std::holds_alternative<std::string>(*old) : !ParseNumber(value)) {
        Preferences::SetString(key, value);
    } else if (old ? std::holds_alternative<float>(*old) : value.find('.') != std::string::npos) {
        Preferences::SetFloat(key, NumberFrom(value));
    } else {
        Preferences::SetInt(key, Node::Scalar(value).AsInt());
    }
}

}  // namespace

std::optional<std::string> ReadTarget(const std::string& target) {
    if (target == "scene") return Scenes::CurrentName();
    if (target.starts_with(kPreferencePrefix)) return ReadPreference(target.substr(kPreferencePrefix.size()));

    const Member member(target);
    // A missing object counts as inactive, so this form gives false where others give nothing, and
    // `RequireTarget` does not fail on it.
    if (member.IsActiveFlag()) return ShowValue(member.object && member.object->IsActive());
    // `count` and the coordinates are tested before the described fields, so they hide fields of
    // the same name. Any object prefix is ignored for the count.
    if (member.type && member.name == "count") return ShowValue(FindAll(*member.type).size());
    if (member.IsCoordinate()) {
        if (!member.object) return std::nullopt;
        return ShowValue(member.name == "x" ? member.object->Position().x : member.object->Position().y);
    }
    const Field& field = member.AsField();
    // Static fields need no instance; they are shown with a null owner.
    if (field.kind != Field::Kind::Static && !member.component) return std::nullopt;
    return field.Show(member.Owner());
}

std::string RequireTarget(const std::string& target) {
    const auto value = ReadTarget(target);
    if (!value) throw Failure("found nothing alive that has {}", target);
    return *value;
}

void WriteTarget(const std::string& target, const std::string& value) {
    if (target.starts_with(kPreferencePrefix)) return WritePreference(target.substr(kPreferencePrefix.size()), value);

    const Member member(target);
    if (member.IsActiveFlag()) return member.RequireObject().SetActive(NodeFrom(value).AsBool());
    if (member.IsCoordinate()) {
        // The position is written back whole, so the current one is fetched first to keep the
        // other axis.
        Vec2 position = member.RequireObject().Position();
        (member.name == "x" ? position.x : position.y) = NumberFrom(value);
        return member.object->SetPosition(position);
    }
    const Field& field = member.AsField();
    // For an instance field this also guarantees a component, since `AsField` has already
    // established that there is a type.
    GameObject* origin = field.kind == Field::Kind::Static ? nullptr : &member.RequireObject();
    field.Read(member.Owner(), NodeFrom(value), origin);
}

std::string CallMethod(const std::string& target, Arguments arguments) {
    const Member member(target);
    const Method& method = member.AsMethod();
    // Only a surplus is rejected here; a shorter list reaches `method.call` as it is.
    if (arguments.size() > method.parameterCount) throw Failure("{} takes {} arguments", target, method.parameterCount);
    std::vector<Node> nodes;
    for (const std::string& argument : arguments) nodes.push_back(NodeFrom(argument));
    return method.call(member.Owner(), nodes, method.isStatic ? nullptr : &member.RequireObject());
}

Ref<GameObject> FindObject(std::string_view path) {
    // The leading slash makes the match cover whole path segments: `Door` finds `Room/Door` but
    // not `Room/TrapDoor`.
    const std::string ending = fmt::format("/{}", path);
    Ref<GameObject> found;
    for (GameObject* root : World::Current().Roots()) {
        // A root that is switched on and still not active is a template.
        if (root->IsActiveSelf() && !root->IsActive()) continue;
        root->ForEachInTree([&](GameObject& object) {
            // The first match holds unless it is inactive and an active one follows. Of inactive
            // A, active B and active C, B is returned.
            const bool isBetter = !found || (!found->IsActive() && object.IsActive());
            // The comparison with the bare name comes first because it avoids building the full
            // path for objects that cannot match.
            if (isBetter && path.ends_with(object.name) && ("/" + object.Path()).ends_with(ending)) found = object;
        });
    }
    return found;
}

}  // namespace drive
