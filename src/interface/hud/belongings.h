#pragma once

#include <string>

#include "platform/preferences.h"

// What the player owns from one level to the next. Saving the store is left to the caller.

namespace game {

inline constexpr std::string_view kBankedCoinsKey = "coinsCollected";

inline int BankedCoins() {
    return platform::Preferences::GetInt(kBankedCoinsKey);
}

/// A negative amount is spent.
inline void AddBankedCoins(int amount) {
    platform::Preferences::SetInt(kBankedCoinsKey, BankedCoins() + amount);
}

inline int OwnedItems(const std::string& link) {
    return platform::Preferences::GetInt("Item_" + link);
}

inline void SetOwnedItems(const std::string& link, int count) {
    platform::Preferences::SetInt("Item_" + link, count);
}

}  // namespace game
