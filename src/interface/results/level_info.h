#pragma once

#include <string>

#include "engine/core.h"
#include "foundation/text/translated_text.h"

namespace game {

/// Counts what the player gathers in a story level against what the level holds.
class UILevelInfo : public engine::Component {
public:
    /// The `ID` of each call. Any other is ignored, and reads 0.
    enum Category { kCoins, kEnemies, kItems, kSecrets, kCategoryCount };

    static inline engine::Ref<UILevelInfo> levelInfo;

    int levelID = 0;
    StringToString title;
    int coinsCount = 0;
    int coinsCountOfMonsters = 0;
    int enemiesCount = 0;
    int itemsCount = 0;
    int secretsCount = 0;

    // Collected so far. A death takes none of it away.
    int characterCoins = 0;
    int characterEnemies = 0;
    int characterItems = 0;
    int characterSecrets = 0;

    // The same at the last checkpoint.
    int lastCoins = 0;
    int lastEnemies = 0;
    int lastItems = 0;
    int lastSecrets = 0;

    /// Never beyond the level's total.
    static void AddData(int ID, int count);
    /// The level's total, or what has been collected.
    static int GetData(int ID, bool total);
    /// Restores a saved figure, which can lower a total but never raise it.
    static void SetDataByLoader(int ID, int count, bool total);
    static void SaveData();
    static std::string GetTitle();

    int GetCharacterData(int ID, bool total) const;
    void SaveAllData();
    std::string GetLevelTitle() const;

private:
    void OnCreate() override { levelInfo = this; }
};

}  // namespace game
