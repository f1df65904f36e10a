#pragma once

#include <string>

namespace game {

/// `Zorun` is named after the stored entry that it sets, which unlocks Dovan.
enum class GiverTypes { Coins, HealthPotion, ManaPotion, ImmortalPotion, SiviCake, Pibbo, Sivi, Adblock, Zorun };

/// One reward of the calendar. A day may have several.
struct TimeEvent {
    /// The number of reward days that have been claimed.
    static constexpr char currentDayKey[] = "currentDayForBonusVainNeTrogaiPlezz_NeBudu";

    std::string Key;  ///< The stored entry that marks it as given.
    GiverTypes BonusType = GiverTypes::Coins;
    int day = 0;  ///< From 1.
    int Count = 0;
    int MoneyCount = 0;  ///< Stands in for `Count` when the reward is coins.

    int Amount() const { return BonusType == GiverTypes::Coins ? MoneyCount : Count; }
    /// It belongs to the next day, and has not been given.
    bool Check() const;
    void Complete() const;
    /// In the player's language.
    std::string Description() const;
};

/// Hands rewards over. Saving the store is left to the caller.
class Giver {
public:
    static void giveItem(GiverTypes giverTypes, int Count);
    static void SwitchDay();
};

}  // namespace game
