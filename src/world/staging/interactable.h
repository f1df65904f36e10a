#pragma once

#include "engine/core.h"

namespace game {

/// A zone that reacts to one kind of visitor.
class Interactable : public engine::Component {
public:
    enum class ReactionType {
        ENTER,    ///< Runs the two reactions.
        TRIGGER,  ///< Becomes `inUse`.
    };
    enum class ReactionLayer { PLAYER, ENEMY, ALL };

    /// The zone entered last, until any such zone is left.
    static inline engine::Ref<Interactable> inUse;

    ReactionType type = ReactionType::ENTER;
    ReactionLayer layer = ReactionLayer::PLAYER;

private:
    // Once for each collider of a visitor.
    virtual void OnReactionEnter() {}
    virtual void OnReactionExit() {}

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    bool Qualifies(const engine::Collider& other) const;
};

/// Calls the hooks that a scene binds to it: when the first visitor enters, and when the last has left.
class EventZone : public Interactable {
public:
    engine::Event onEnter;
    engine::Event onExit;

private:
    void OnReactionEnter() override;
    void OnReactionExit() override;

    int collidersInside = 0;
};

}  // namespace game
