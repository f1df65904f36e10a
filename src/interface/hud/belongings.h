#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/preferences.h"

// What the player owns from one level to the next. Saving the store is left to the caller.
//
// A store that was damaged or edited by hand may hold any number. Nobody owns less than nothing, and a total never
// wraps round, so such a number can neither cost the player coins for nothing nor turn a fortune into a debt.

namespace game {

inline constexpr std::string_view kBankedCoinsKey = "coinsCollected";

/// Adds without wrapping round, and never below nothing.
inline int SaturatedSum(int stored, int amount) {
    const std::int64_t sum = std::int64_t{stored} + amount;
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

inline int BankedCoins() {
    return std::max(platform::Preferences::GetInt(kBankedCoinsKey), 0);
}

/// A negative amount is spent.
inline void AddBankedCoins(int amount) {
    platform::Preferences::SetInt(kBankedCoinsKey, SaturatedSum(BankedCoins(), amount));
}

inline int OwnedItems(const std::string& link) {
    return std::max(platform::Preferences::GetInt("Item_" + link), 0);
}

inline void SetOwnedItems(const std::string& link, int count) {
    platform::Preferences::SetInt("Item_" + link, std::max(count, 0));
}

inline void AddOwnedItems(const std::string& link, int amount) {
    SetOwnedItems(link, SaturatedSum(OwnedItems(link), amount));
}

}  // namespace game
