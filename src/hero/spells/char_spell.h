#pragma once

#include <string>

#include "engine/core.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class Character;
class Enemy;
class UICharButtonHandler;
enum class KeyCodeID;

/// What the hero can do that may break a spell off, or that a spell may forbid.
enum class SpellEvent { Run = 1, Jump = 2, Spell = 3 };

/// Anything the hero does beyond running and jumping, bound to one control and its on-screen button.
///
/// The hero calls `TriggerOn` in every frame in which the control is held and the spell is not the active one.
/// A spell that starts calls the hero's `CallBackSpell`, and `ExitSpell` when its time is up.
class CharSpell : public engine::Component {
public:
    KeyCodeID keyCode{};
    int energyUsage = 1;
    /// Silence disables it.
    bool isMagic = true;
    /// The integer preference that unlocks it; empty for a spell that the hero always has.
    std::string condition;
    bool breakOnRun = true;
    bool breakOnJump = true;
    bool breakOnSpell = true;
    bool blockRun = true;
    bool blockJump = false;
    bool blockSpell = false;

    engine::Ref<Character> owner;
    bool unlocked = false;
    engine::Ref<engine::Button> button;
    engine::Ref<UICharButtonHandler> charButtonHandler;
    /// The text on the button that counts a cooldown down.
    engine::Ref<engine::Text> UICooldown;

    /// Unlocked, and its button is enabled.
    bool usable() const;

    virtual KeyCodeID Initialize(Character& character);
    /// Breaks the spell off if it does not survive this event.
    virtual void CheckEvent(SpellEvent event);
    virtual bool GetBlock(SpellEvent event) const;
    /// Every frame: enables the button by energy and silence.
    virtual void RefreshSpell();
    virtual void TriggerOn();
    /// The control was released, or the spell's time is up.
    virtual void TriggerOff() {}
    /// Stops at once, whatever is under way.
    virtual void BreakAll() {}

protected:
    /// Of two places, the one on the side that the hero faces.
    const engine::GameObject& Ahead(engine::Ref<engine::GameObject> right, engine::Ref<engine::GameObject> left) const;
    /// The middle of what the hero's fists and feet can reach.
    engine::Vec2 HitPoint() const;
    /// Stuns an enemy, and throws it up and away from the hero.
    void KnockUp(Enemy& enemy, float stunTime, float force) const;
};

}  // namespace game
