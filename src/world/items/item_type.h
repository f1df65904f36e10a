#pragma once

namespace game {

/// What a pickup or a bag item does. A member's name is also the hero's sound for using one.
enum class GameItemType { Health, Energy, Immortality, Collectable };

}  // namespace game
