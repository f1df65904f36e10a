#pragma once

#include <string_view>

#include "engine/core/node.h"

// Inheritance in content, worked out on the documents before any object is built.

namespace engine {

/// An object's definition with everything that it and its children extend merged in. A bare name stands for
/// `{extends: name}`.
Node ResolveObject(const Node& definition);

/// A scene's definition laid over its bases and its theme, with its objects resolved.
Node ResolveScene(const Node& definition);

/// Whether an override drops this component or child.
bool IsRemoved(const Node& definition);

/// "Name#2" without its number.
std::string_view WithoutNumber(std::string_view key);

}  // namespace engine
