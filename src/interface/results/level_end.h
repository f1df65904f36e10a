#pragma once

#include <array>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/core.h"
#include "interface/results/level_info.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace game {

/// The results screen: counts the level's four figures up, rates their average, and banks the coins on the way out.
class UILevelEnd : public engine::Component {
public:
    static constexpr int kRatingCount = 4;

    static inline engine::Ref<UILevelEnd> levelEnd;

    engine::Ref<engine::GameObject> statisticsField;
    engine::Ref<engine::Animator> blackmask;
    engine::Ref<engine::Text> coins;
    engine::Ref<engine::Text> enemy;
    engine::Ref<engine::Text> items;
    engine::Ref<engine::Text> secrets;
    engine::Ref<engine::Animator> anim;  ///< Of the rating.
    engine::Ref<engine::Text> total;
    engine::Ref<engine::GameObject> skipBTN;
    engine::Ref<engine::GameObject> nextBTN;
    /// From the lowest rating to the highest.
    std::array<StringToString, kRatingCount> rates;
    /// One more of them shows for each rating above the lowest.
    std::vector<engine::Ref<engine::GameObject>> stars;
    engine::Sound countSound;
    engine::Sound ratingSound;

    bool isEnabled = false;

    /// The screen has been opened; it never closes again.
    static bool isActive();
    static void ShowStatistics();
    /// `b` as a whole percentage of `a`.
    static int Percent(float a, float b);

    void Show();
    /// Shows the final figures, whether the player skipped the count or it ended.
    void SkipInfo();
    void StartNextLevel();

    // Delayed steps.
    void RiseCoins() { Rise(UILevelInfo::kCoins); }
    void RiseEnemy() { Rise(UILevelInfo::kEnemies); }
    void RiseItems() { Rise(UILevelInfo::kItems); }
    void RiseSecrets() { Rise(UILevelInfo::kSecrets); }
    void RiseRate();
    void RiseText();

private:
    void OnCreate() override { levelEnd = this; }

    /// Counts one more of the first category from here on that has any left.
    void Rise(int category);
    void ShowCount(int category, int count, float percent);
    /// Stores the average for the level map, and answers it.
    float StoreAverage() const;
    void BankCoins() const;

    std::array<int, UILevelInfo::kCategoryCount> shown{};
    bool isLeaving = false;
};

/// Lets a button or an animation event end the level.
class Statisticon : public engine::Component {
public:
    void OnStatistick();
};

}  // namespace game
