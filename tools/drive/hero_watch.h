#pragma once

#include <optional>
#include <string>

namespace drive {

/// Watches that the hero is never kept locked or hidden with nothing on the screen that will let him go: a window, a
/// dialogue, a flight of the camera, a skip prompt, a results or death panel, or a scene on its way.
class HeroWatch {
public:
    /// Longer than any lock that the game ends by itself, such as a boss's wave that carries the hero.
    static constexpr double kLongestFreeLock = 8;

    /// What is wrong now, if the hero has been stuck for longer than `kLongestFreeLock` of game time.
    std::optional<std::string> Look();

private:
    double stuckFor = 0;
    double lastLook = -1;
};

/// A scene is on its way, whether the engine is still reading it or the game's loader is still at work.
bool IsLoading();
/// Something on the screen will set the hero free, or his being locked is the game's business.
bool IsHeroHeldOnPurpose();

}  // namespace drive
