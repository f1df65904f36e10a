/*
 * Plays the results screen as a chain of delayed calls. Show resets the counters and starts the
 * first step, Rise adds one unit per call and moves through the categories, and SkipInfo puts up
 * the final figures before the rating appears. The figures come from UILevelInfo, and the average
 * goes to the story progress under the level's number. StartNextLevel can cut in as soon as the
 * next button shows, so it stores the average itself.
 */
#include "interface/results/level_end.h"

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "foundation/smart_math.h"
#include "foundation/sound/mixer.h"
#include "hero/character.h"
#include "interface/hud/belongings.h"
#include "interface/results/story_progress.h"
#include "online/achievements/achievement_manager.h"
#include "online/analytics.h"
#include "world/flow/level_exit.h"

namespace game {
using namespace engine;
using platform::Preferences;

namespace {

constexpr int kCategories = UILevelInfo::kCategoryCount;
// Indexed by category, so the order must follow UILevelInfo::Category. The entries are method
// names that CallAfter receives as text, so renaming a method means changing its entry.
constexpr std::array<std::string_view, kCategories> kRiseSteps{"RiseCoins", "RiseEnemy", "RiseItems", "RiseSecrets"};

/// Before the count, after it, and before the rating.
constexpr float kBreath = 0.5f;
constexpr float kTimePerUnit = 0.1f;
constexpr float kRatingTextDelay = 0.1f;
// Splits the percentage into ratings by rounding: 100 / 33 is about 3.03 and gives 3, 80 gives 2,
// and 10 gives 0.
constexpr float kPercentPerRating = 33;

int Collected(int category) {
    return UILevelInfo::GetData(category, false);
}

int Available(int category) {
    return UILevelInfo::GetData(category, true);
}

float Completion(int category) {
    return SmartMath::Percent(static_cast<float>(Available(category)), static_cast<float>(Collected(category)));
}

int LevelNumber() {
    return UILevelInfo::levelInfo ? UILevelInfo::levelInfo->levelID : 0;
}

}  // namespace

bool UILevelEnd::isActive() {
    return levelEnd && levelEnd->isEnabled;
}

void UILevelEnd::ShowStatistics() {
    if (levelEnd) levelEnd->Show();
}

int UILevelEnd::Percent(float a, float b) {
    return RoundToInt(SmartMath::Percent(a, b));
}

void UILevelEnd::Show() {
    // isEnabled is never cleared here, so a second call cannot restart the count.
    if (isEnabled) return;
    isEnabled = true;
    if (const Ref<Character> hero = Character::activeCharacter) {
        hero->SetAnimation("Idle");
        hero->lockPlayer = true;
    }

    statisticsField->SetActive(true);
    skipBTN->SetActive(true);
    nextBTN->SetActive(false);
    for (int category = 0; category < kCategories; ++category) ShowCount(category, 0, 0);
    CallAfter(kRiseSteps.front(), kBreath);
}

void UILevelEnd::Rise(int category) {
    while (category < kCategories && shown[category] >= Collected(category)) ++category;
    // Nothing is left to count, so the screen ends as if the player had skipped.
    if (category == kCategories) return CallAfter("SkipInfo", kBreath);

    const int count = ++shown[category];
    const int percent = Percent(static_cast<float>(Available(category)), static_cast<float>(count));
    ShowCount(category, count, static_cast<float>(percent));
    TotalSound::PlayAround("Count", countSound);
    // Names the step of the category just counted. With 2 coins and 1 item, RiseCoins runs for
    // each coin, and its third call finds the coins done, passes over the enemies and counts the
    // item.
    CallAfter(kRiseSteps[category], kTimePerUnit);
}

void UILevelEnd::ShowCount(int category, int count, float percent) {
    // The texts stand in category order, like kRiseSteps.
    Text& counter = *std::array{coins, enemy, items, secrets}[category];
    counter.text = fmt::format("{}/{}", count, Available(category));
    counter.color = Lerp(kWhite, kGreen, percent / 100);
}

void UILevelEnd::SkipInfo() {
    // Drops the pending Rise, which would otherwise write its partial count over the final
    // figures.
    CancelCalls();
    skipBTN->SetActive(false);
    nextBTN->SetActive(true);
    for (int category = 0; category < kCategories; ++category) {
        ShowCount(category, Collected(category), Completion(category));
    }
    CallAfter("RiseRate", kBreath);
}

void UILevelEnd::RiseRate() {
    anim->Play("Rise");
    CallAfter("RiseText", kRatingTextDelay);
}

void UILevelEnd::RiseText() {
    const float average = StoreAverage();
    // The rating comes from the unrounded average, and the clamp keeps it a valid index into
    // rates.
    const int rating = Clamp(RoundToInt(average / kPercentPerRating), 0, kRatingCount - 1);
    total->Owner().SetActive(true);
    total->text = fmt::format("{}\n{}%", rates[rating].getString(), RoundToInt(average));
    // A rating of 2 lights the first two stars, and 0 lights none.
    for (int star = 0; star < std::ssize(stars); ++star) stars[star]->SetActive(star < rating);
    TotalSound::PlayAround("Rating", ratingSound);
}

// Each category weighs the same, however many units it holds: 100, 50, 0 and 50 percent average to
// 50. The store is written on each call, so the rating and the next button may both save the same
// figure.
float UILevelEnd::StoreAverage() const {
    float sum = 0;
    for (int category = 0; category < kCategories; ++category) sum += Completion(category);
    const float average = sum / kCategories;

    SetLevelProgress(LevelNumber(), average);
    Preferences::Save();
    return average;
}

void UILevelEnd::StartNextLevel() {
    // A second press must not bank the coins again.
    if (isLeaving) return;
    isLeaving = true;

    GAInstance::SendEvent(fmt::format("Level_{}", LevelNumber()), "Statistics", "LevelEnd", 1);
    // BankCoins does not call Preferences::Save itself; the call in StoreAverage comes after it.
    BankCoins();
    // Next can be pressed before the rating has appeared.
    StoreAverage();
    TotalSound::MakeSoundDown();
    blackmask->Play("Rise");
    NextLevel::StartNextLevel();
}

void UILevelEnd::BankCoins() const {
    const int earned = Collected(UILevelInfo::kCoins);
    AddBankedCoins(earned);
    AchievementManager::SetData("Ach_001", "Beginner", earned);
    AchievementManager::SetData("Ach_002", "Lovercoins", earned);
    AchievementManager::SetData("Ach_003", "ExpertCoin", earned);
}

void Statisticon::OnStatistick() {
    NextLevel::TriggerNextLevel();
}

DESCRIBE(UILevelEnd,
         FIELDS(statisticsField, blackmask, coins, enemy, items, secrets, anim, total, skipBTN, nextBTN, rates, stars,
                countSound, ratingSound),
         METHODS(ShowStatistics, SkipInfo, StartNextLevel, RiseCoins, RiseEnemy, RiseItems, RiseSecrets, RiseRate,
                 RiseText),
         STATE(isActive, isEnabled), STATICS(levelEnd));
DESCRIBE(Statisticon, METHODS(OnStatistick));

}  // namespace game
