#pragma once

#include "engine/input/key_code.h"

struct SDL_Keysym;

namespace engine {

/// A key that carries a Latin letter is that letter wherever the layout puts it. Any other goes by its place on a US
/// keyboard, so A and D still run on a Russian or an Arabic one.
KeyCode KeyCodeOf(const SDL_Keysym& key);

}  // namespace engine
