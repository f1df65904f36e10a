#pragma once

#include <string>

#include "engine/core.h"
#include "world/items/item_type.h"

namespace game {

class Character;

/// Something that the hero takes by touching it. It acts once, however many of his colliders do.
class Pickup : public engine::Component {
private:
    void OnTriggerEnter(engine::Collider& other) override;

    /// Whether this collider of the hero can take it.
    virtual bool IsTakenBy(const engine::Collider& /*part*/) const { return true; }
    virtual void Give(Character& hero) = 0;

    bool isTriggered = false;
};

/// A pickup that is used at once, or goes into the bag.
class CollectableItem : public Pickup {
public:
    static constexpr int kNotRemembered = -1;

    /// Names its counter in the bag.
    std::string link;
    /// Points of health or energy, or seconds of immortality.
    float value = 0;
    /// With one, it can be found only once in the whole game, and counts as a secret on later visits.
    int saveID = kNotRemembered;
    GameItemType type = GameItemType::Health;
    bool instantUse = false;
    /// Put on the hero by an instant use.
    engine::Template effect;

private:
    void OnCreate() override;
    void OnStart() override;
    bool IsTakenBy(const engine::Collider& part) const override;
    void Give(Character& hero) override;

    void UseItem(Character& hero) const;
    void CollectItem(Character& hero) const;
    void SaveItem() const;
    std::string MemoryKey() const;
};

/// A pickup that does nothing but show an effect.
class CollectableDummy : public Pickup {
public:
    engine::Template effect;

private:
    void Give(Character& hero) override;
};

/// One point of energy.
class Energy : public Pickup {
private:
    void Give(Character& hero) override;
};

/// One point of health.
class Hearth : public Pickup {
private:
    void Give(Character& hero) override;
};

}  // namespace game
