#pragma once

#include "engine/core.h"

namespace engine {
class Box;
}

namespace game {

/// A meter of the hero's, whose slider is as wide as its value.
class HudBar : public engine::Component {
public:
    engine::Ref<engine::Box> fullSize;
    engine::Ref<engine::Box> slider;

protected:
    /// A value above the maximum runs past the end.
    void Draw(int value, int maximum);
};

class UIHealthBar : public HudBar {
public:
    static inline engine::Ref<UIHealthBar> bar;

    static void UpdateBar(int value);

private:
    void OnCreate() override { bar = this; }
};

class UIEnergyBar : public HudBar {
public:
    static inline engine::Ref<UIEnergyBar> bar;

    static void UpdateBar(int value);

private:
    void OnCreate() override { bar = this; }
};

/// How cold the hero is, from 0 to 100. It stays hidden until a level turns out to be cold.
class UIFreezingLevel : public HudBar {
public:
    static inline engine::Ref<UIFreezingLevel> bar;

    engine::Ref<engine::GameObject> freezingBar;

    static void UpdateBar(int value);
    static void Show();

private:
    void OnCreate() override { bar = this; }
};

}  // namespace game
