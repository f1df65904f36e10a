#pragma once

#include <functional>
#include <vector>

#include "engine/core/values.h"

namespace engine {

/// A list of calls that content binds by name, such as what a button does. Calls whose target is gone are skipped.
class Event {
public:
    static Event FromContent(const Node& node, GameObject* origin);

    void Invoke() const { Send({}); }

    /// The value goes to each method that content left a parameter of unfilled.
    template <class Value>
    void Invoke(const Value& value) const {
        Send(Node::Scalar(ShowValue(value)));
    }

    /// Adds a listener from code, for as long as `owner` lives.
    void Add(Component& owner, std::function<void()> listener);
    bool IsEmpty() const { return bindings.empty() && listeners.empty(); }

    void Walk(ValueVisitor& visitor);

private:
    struct Binding {
        Ref<GameObject> origin;
        /// Unless content named an object, the target is looked for when the call is made.
        bool targetIsNamed = false;
        Ref<Object> target;
        const TypeInfo* type = nullptr;
        const Method* method = nullptr;
        std::vector<Node> arguments;

        static Binding Parse(const Node& node, GameObject* origin);
        Object* FindTarget() const;
        void Call(const Node& value) const;
    };

    struct Listener {
        Ref<Component> owner;
        std::function<void()> call;
    };

    void Send(const Node& value) const;

    std::vector<Binding> bindings;
    std::vector<Listener> listeners;
};

}  // namespace engine
