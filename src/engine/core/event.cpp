/*
 * Turns lines of content into bindings and calls them, with the listeners that code has added,
 * when a value is sent. Parsing settles type, method and any named target once, and fails on bad
 * content; an unnamed target is looked for again at each call. Bindings go first, then listeners,
 * each in list order.
 */
#include "engine/core/event.h"

#include <iomanip>
#include <sstream>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

Event Event::FromContent(const Node& node, GameObject* origin) {
    Event event;
    for (const Node& item : node.Items()) event.bindings.push_back(Binding::Parse(item, origin));
    return event;
}

Event::Binding Event::Binding::Parse(const Node& node, GameObject* origin) {
    // `Gate:Door.Open 2 "a b"` gives the target Gate, the type Door, the method Open and the
    // arguments 2 and a b; the quotes keep the space.
    std::istringstream words(node.AsString());
    std::string call;
    words >> call;
    const std::size_t colon = call.find(':');
    Binding binding{.origin = origin, .targetIsNamed = colon != std::string::npos};
    for (std::string word; words >> std::quoted(word);) binding.arguments.push_back(Node::Scalar(word, node.Where()));

    const std::string member = binding.targetIsNamed ? call.substr(colon + 1) : call;
    const std::size_t dot = member.find('.');
    binding.type = dot == std::string::npos ? &TypeOf<GameObject>() : TypeInfo::Find(member.substr(0, dot));
    if (!binding.type) node.Fail(fmt::format("unknown type '{}'", member.substr(0, dot)));
    binding.method = binding.type->FindMethod(dot == std::string::npos ? member : member.substr(dot + 1));
    if (!binding.method) node.Fail(fmt::format("unknown method '{}'", member));
    // Too few arguments are fine: a sent value fills the next parameter, and the rest keep their
    // default values.
    if (binding.arguments.size() > binding.method->parameterCount) node.Fail("too many arguments");

    if (binding.targetIsNamed) {
        binding.target = ReadReference(*binding.type, Node::Scalar(call.substr(0, colon), node.Where()), origin);
    }
    return binding;
}

Object* Event::Binding::FindTarget() const {
    if (targetIsNamed) return target.Get();
    if (type == &TypeOf<GameObject>()) return origin.Get();
    // Goes from the origin outwards, then falls back to the first active one in the world.
    for (Ref<GameObject> object = origin; object; object = object->Parent()) {
        if (const Ref<Component> component = object->Get(*type)) return component.Get();
    }
    return FindFirst(*type).Get();
}

void Event::Binding::Call(const Node& value) const {
    Object* receiver = method->isStatic ? nullptr : FindTarget();
    if (!receiver && !method->isStatic) {
        if (!targetIsNamed) Log::Warning("There is no {} to call {} on", type->name, method->name);
        return;
    }
    // The value follows the fixed arguments, so after one of them it becomes the second parameter;
    // CallWithNodes ignores a surplus one.
    std::vector<Node> all = arguments;
    if (value) all.push_back(value);
    try {
        method->call(receiver, all, origin.Get());
    } catch (const std::exception& error) {
        // Caught here, so that a failing call does not keep the later ones from running.
        Log::Error("{}.{}: {}", type->name, method->name, error.what());
    }
}

void Event::Add(Component& owner, std::function<void()> listener) {
    listeners.push_back({owner, std::move(listener)});
}

void Event::Send(const Node& value) const {
    const Event calls = *this;  // A call may change the lists.
    for (const Binding& binding : calls.bindings) binding.Call(value);
    for (const Listener& listener : calls.listeners) {
        // Checked just before the call, since an earlier call may have destroyed the owner.
        if (listener.owner) listener.owner->Guarded(listener.call);
    }
}

void Event::Walk(ValueVisitor& visitor) {
    for (Binding& binding : bindings) {
        visitor.OnReference(binding.origin);
        visitor.OnReference(binding.target);
    }
}

}  // namespace engine
