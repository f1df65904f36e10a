#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "drive/command.h"
#include "engine/core/game_object.h"

// What a script can read and write:
//
//     Type.field          a static, or a field of the first live component of that type or a subtype
//     Type.x  Type.y      that component's position
//     Type.count          how many of them live
//     OBJECT:Type.field   the component on that object, active or not
//     OBJECT:active       whether the object is there and active; also OBJECT:x and OBJECT:y
//     pref:KEY            a preference; a missing one reads 0
//     scene               the name of the scene that opened last
//
// An OBJECT is a name, or the end of a path such as "Pause/Resume". Active objects are preferred.

namespace drive {

/// Nothing while the component or object that the target needs does not exist.
std::optional<std::string> ReadTarget(const std::string& target);
/// Fails where `ReadTarget` gives nothing.
std::string RequireTarget(const std::string& target);
void WriteTarget(const std::string& target, const std::string& value);
/// Calls `[OBJECT:]Type.Method` and gives its result as text.
std::string CallMethod(const std::string& target, Arguments arguments);

engine::Ref<engine::GameObject> FindObject(std::string_view path);

}  // namespace drive
