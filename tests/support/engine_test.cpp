/*
 * Sets up a small engine world and, when the test ends, fails it if logged errors are left that
 * the test did not take.
 */
#include "support/engine_test.h"

using namespace engine;

// The listener is declared ahead of the world, so it also hears errors logged while the library is
// being added.
EngineTest::EngineTest()
    : listener([this](Log::Level level, std::string_view message) {
          if (level == Log::Level::Error) errors.emplace_back(message);
      }),
      library(world.Add<Library>(EMBERS_TEST_CONTENT)) {
    world.Add<Phrasebook>();
    world.Add<Scenes>();
    Random::Seed(1);
}

EngineTest::~EngineTest() {
    EXPECT_THAT(errors, testing::IsEmpty());
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) world.RunFrame(kFrame);
}

void EngineTest::RunFor(float seconds) {
    // For example, 0.5 seconds at 1/60 a frame gives 30 frames.
    RunFrames(RoundToInt(seconds / kFrame));
}

Ref<GameObject> EngineTest::Spawn(const std::string& yaml) {
    // The counter gives each document its own name, so one test can add several.
    const std::string name = fmt::format("test{}", ++documentsAdded);
    library.Add("templates", name, yaml);
    return FindTemplate(name).Create();
}

void EngineTest::OpenScene(const std::string& yaml) {
    const std::string name = fmt::format("test{}", ++documentsAdded);
    library.Add("scenes", name, yaml);
    Scenes::Load(name);
    RunFrames();
}

std::vector<std::string> EngineTest::TakeErrors() {
    return std::exchange(errors, {});
}
