#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "drive/command.h"
#include "engine/core/game_object.h"

// What a script can read, write and call. docs/driver.md lists the forms that a target takes.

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
