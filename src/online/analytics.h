#pragma once

#include <string_view>

#include "engine/core.h"

namespace game {

/// Where the game reports what players do. Nothing is sent anywhere.
class GAInstance : public engine::Component {
public:
    static inline engine::Ref<GAInstance> instance;

    /// The scene's tracker.
    engine::Ref<engine::GameObject> _google;

    static engine::Ref<engine::GameObject> google() { return instance ? instance->_google : nullptr; }
    static void SendEvent(std::string_view /*category*/, std::string_view /*eventType*/,
                          std::string_view /*eventLabel*/, int /*value*/) {}

private:
    void OnCreate() override;
};

/// A marker that reports once that the hero came by.
class TrigerCheck : public engine::Component {
public:
    int ID = 0;

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
