/*
 * Sets up the world for widget tests and finds objects by name, to fetch a component or compare a
 * widget's screen area with a wanted rectangle.
 */
#pragma once

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui.h"
#include "support/engine_test.h"

/// A world with input and widgets, and no window.
class UiTest : public EngineTest {
protected:
    template <class T>
    static engine::Ref<T> The(std::string_view name) {
        // The name must belong to an existing object, because the result is used without a check.
        return engine::FindByName(name)->Get<T>();
    }

    static engine::Rect AreaOf(std::string_view name) {
        return engine::Widgets::ScreenAreaOf(*engine::FindByName(name)).value();
    }

    static testing::AssertionResult LiesAt(std::string_view name, engine::Rect wanted) {
        const engine::Rect area = AreaOf(name);
        // Both corners share one tolerance: an error of 0.06 at each adds up to 0.12 and fails.
        if (Distance(area.min, wanted.min) + Distance(area.max, wanted.max) < 0.1f) return testing::AssertionSuccess();
        return testing::AssertionFailure() << name << " lies at " << ShowValue(area.min) << ShowValue(area.max);
    }

    engine::Screen& screen = world.Add<engine::Screen>();
    engine::Input& input = world.Add<engine::Input>();
    engine::Widgets& widgets = world.Add<engine::Widgets>();
};
