/*
 * Keeps the running figures of one level and answers for them through static calls that forward to
 * the current record. Reads give 0 when there is no record, while writes log an error and change
 * nothing. Both find their field through one table indexed by category, and additions share the
 * capped write that restores saved figures.
 */
#include "interface/results/level_info.h"

#include <algorithm>
#include <array>

namespace game {
using namespace engine;

namespace {

/// Where a level record keeps the figures of one category.
struct Figures {
    // Pointers to members, so one piece of code can serve all four categories on any record.
    int UILevelInfo::*total;
    int UILevelInfo::*collected;
    int UILevelInfo::*atCheckpoint;
};

// Row order must follow Category, because the ID is used as the index.
constexpr std::array<Figures, UILevelInfo::kCategoryCount> kFigures{{
    {&UILevelInfo::coinsCount, &UILevelInfo::characterCoins, &UILevelInfo::lastCoins},
    {&UILevelInfo::enemiesCount, &UILevelInfo::characterEnemies, &UILevelInfo::lastEnemies},
    {&UILevelInfo::itemsCount, &UILevelInfo::characterItems, &UILevelInfo::lastItems},
    {&UILevelInfo::secretsCount, &UILevelInfo::characterSecrets, &UILevelInfo::lastSecrets},
}};

bool IsCategory(int ID) {
    return ID >= 0 && ID < UILevelInfo::kCategoryCount;
}

}  // namespace

// The cap lies in SetDataByLoader: with 8 of 10 collected, adding 5 stores 10.
void UILevelInfo::AddData(int ID, int count) {
    SetDataByLoader(ID, GetData(ID, false) + count, false);
}

int UILevelInfo::GetData(int ID, bool total) {
    return levelInfo ? levelInfo->GetCharacterData(ID, total) : 0;
}

void UILevelInfo::SetDataByLoader(int ID, int count, bool total) {
    if (!levelInfo) return Log::Error("UILevelInfo not added!");
    if (!IsCategory(ID)) return;

    UILevelInfo& info = *levelInfo;
    if (total) {
        // Compares with the placed count alone, without the monsters' coins. Over a total of 20, a
        // saved 15 gives 15 and a saved 30 leaves 20.
        info.*kFigures[ID].total = std::min(count, info.*kFigures[ID].total);
    } else {
        // The cap is the total at this moment, so a total lowered afterwards does not trim what is
        // already stored.
        info.*kFigures[ID].collected = std::min(count, info.GetCharacterData(ID, true));
    }
}

void UILevelInfo::SaveData() {
    if (levelInfo) levelInfo->SaveAllData();
}

std::string UILevelInfo::GetTitle() {
    return levelInfo ? levelInfo->GetLevelTitle() : "nullInfo";
}

int UILevelInfo::GetCharacterData(int ID, bool total) const {
    if (!IsCategory(ID)) return 0;
    if (!total) return this->*kFigures[ID].collected;
    // Coins have a second source: 50 placed and 20 from monsters make a total of 70.
    return this->*kFigures[ID].total + (ID == kCoins ? coinsCountOfMonsters : 0);
}

void UILevelInfo::SaveAllData() {
    for (const Figures& figures : kFigures) this->*figures.atCheckpoint = this->*figures.collected;
}

std::string UILevelInfo::GetLevelTitle() const {
    return title.getString();
}

DESCRIBE(UILevelInfo, FIELDS(levelID, title, coinsCount, coinsCountOfMonsters, enemiesCount, itemsCount, secretsCount),
         METHODS(AddData, GetData, SetDataByLoader, SaveData, GetTitle),
         STATE(characterCoins, characterEnemies, characterItems, characterSecrets, lastCoins, lastEnemies, lastItems,
               lastSecrets),
         STATICS(levelInfo));

}  // namespace game
