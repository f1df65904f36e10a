#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/preferences.h"

// What the player owns from one level to the next. Saving the store is left to the caller.

namespace game {

inline constexpr std::string_view kBankedCoinsKey = "coinsCollected";

/// A stored count can be anything that the player wrote into the store, so adding to it stops at the ends of the range.
inline int AddToCount(int count, int amount) {
    using Limits = std::numeric_limits<int>;
    const std::int64_t sum = std::int64_t{count} + amount;
    return static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max()));
}

inline int BankedCoins() {
    return platform::Preferences::GetInt(kBankedCoinsKey);
}

/// A negative amount is spent.
inline void AddBankedCoins(int amount) {
    platform::Preferences::SetInt(kBankedCoinsKey, AddToCount(BankedCoins(), amount));
}

inline int OwnedItems(const std::string& link) {
    return platform::Preferences::GetInt("Item_" + link);
}

inline void SetOwnedItems(const std::string& link, int count) {
    platform::Preferences::SetInt("Item_" + link, count);
}

inline void AddOwnedItems(const std::string& link, int count) {
    SetOwnedItems(link, AddToCount(OwnedItems(link), count));
}

}  // namespace game
