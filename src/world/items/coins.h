#pragma once

#include "engine/core.h"

namespace engine {
class Text;
}

namespace game {

/// A single coin.
class OneCoin : public engine::Component {
public:
    /// Rolls on with each new coin and raises its drawing order, so that coins in a heap do not flicker.
    static inline int overall_layer = 0;

    /// Shown where it is taken; may be empty.
    engine::Template takeEffect;

    static int overall_layer_counter() { return overall_layer; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;

    /// It has been taken.
    bool inited = false;
};

/// Coins that a scene gathers, to be banked when the level is left.
class CoinsCollection : public engine::Component {
public:
    static inline engine::Ref<CoinsCollection> collection;

    /// Gained, and not banked yet.
    int coinsCollected = 0;
    /// The banked total as it was last seen.
    int coinsPool = 0;

    /// Sets the gain of the scene's pool, which is created if there is none.
    static void SetToPool(int count);
    static void SavePool();
    void StartCollection();
    void SetCountToPool(int count) { coinsCollected = count; }
    void SavePoolToData();

private:
    void OnCreate() override;
};

/// Shows the banked coin total.
class CoinsHook : public engine::Component {
public:
    engine::Ref<engine::Text> coins;

private:
    void OnStart() override;
};

}  // namespace game
