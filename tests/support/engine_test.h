#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/library.h"
#include "engine/content/scenes.h"
#include "engine/core.h"
#include "engine/core/world.h"

/// A bare world over the real content folder, to which a test adds the systems that it is about.
/// An error that is logged and not taken with `TakeErrors` fails the test.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count = 1);
    void RunFor(float seconds);
    /// Creates an object from a template written in place.
    engine::Ref<engine::GameObject> Spawn(const std::string& yaml);
    /// Replaces the open scenes by one written in place; this takes a frame.
    void OpenScene(const std::string& yaml);
    std::vector<std::string> TakeErrors();

private:
    std::vector<std::string> errors;
    engine::Log::Listener listener;
    int documentsAdded = 0;

protected:
    engine::World world;
    engine::Library& library;
};
