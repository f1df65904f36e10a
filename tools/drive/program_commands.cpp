// Commands about the program as a whole: time, scenes, pictures, and what the system does to it.

#include "drive/hero_watch.h"
#include "drive/target.h"
#include "engine/content/scenes.h"
#include "foundation/loading/scene_loader.h"

namespace drive {

using namespace engine;

namespace {

/// Longer than the loader waits for the online services.
constexpr float kLongestLoad = 150;

void Await(Driver& driver, FunctionRef<bool()> arrived, std::string_view what) {
    // Both must hold in the same look, since a scene can be current while the loader is still at
    // work. The limit is in real time, and an error logged during the load ends the wait early by
    // throwing.
    if (driver.WaitUntil([&] { return !IsLoading() && arrived(); }, kLongestLoad)) return;
    throw Failure("{} did not open; found scene = {}", what, Scenes::CurrentName());
}

void Scene(Driver& driver, Arguments arguments) {
    const std::string& name = arguments[0];
    const auto index = Scenes::IndexOf(name);
    // Tests for a missing index, so a scene with index 0 is accepted.
    if (!index) throw Failure("there is no scene '{}' with a build index", name);

    // Lets the boot scene finish first, so that `scene` works as the first line of a script. Any
    // scene but the boot scene will do here; "the main menu" is only the name used in the failure.
    Await(
        driver, [] { return Scenes::CurrentIndex() != app::kBootScene; }, "the main menu");
    game::LoadingSceneManager::LoadScene(*index);
    Await(
        driver, [&] { return Scenes::CurrentName() == name; }, name);
}

void System(Driver& driver, Arguments arguments) {
    const std::string& event = arguments[0];
    // Runs no frame itself; a `wait` afterwards lets the game live in the new state.
    if (event == "pause" || event == "resume") return driver.App().SetPaused(event == "pause");
    if (event == "focus" || event == "unfocus") return driver.App().SetFocused(event == "focus");
    throw Failure("'{}' is not pause, resume, focus or unfocus", event);
}

void Wait(Driver& driver, Arguments arguments) {
    driver.Wait(NumberFrom(arguments[0]));
}
void Screenshot(Driver& driver, Arguments arguments) {
    driver.App().SaveScreenshot(arguments[0]);
}
void Restart(Driver& driver, Arguments) {
    // Replaces the App, so a reference to the old one must not be kept. The driver stays, and with
    // it the allowed errors and the steering.
    driver.Restart();
}
void AllowError(Driver& driver, Arguments arguments) {
    driver.AllowError(arguments[0]);
}

// Each argument is a single word, so a TEXT or FILE with spaces needs quotes.
const CommandSet commands{
    {"wait", "SECONDS", 1, 1, Wait},          {"scene", "NAME", 1, 1, Scene},
    {"screenshot", "FILE", 1, 1, Screenshot}, {"system", "pause|resume|focus|unfocus", 1, 1, System},
    {"restart", "", 0, 0, Restart},           {"allow-error", "TEXT", 1, 1, AllowError},
};

}  // namespace
}  // namespace drive
