/*
 * Turns a reward's type into stored entries and a readable description, with both looked up
 * through `KindOf` so that they cannot disagree about a type. The mark that a reward was given,
 * the reward's own entry and the day counter are written by separate methods, and none calls
 * another. A caller therefore combines them: check the event, give the item, complete the event,
 * and move the day on only after the day's last event, because the check compares against that
 * counter.
 */
#include "online/daily_bonus/rewards.h"

#include "engine/core.h"
#include "foundation/text/fixed_texts.h"
#include "platform/preferences.h"

namespace game {
using namespace engine;
using platform::Preferences;

namespace {

// Written as it is instead of being added, so giving the same hero twice leaves 100.
constexpr int kHeroUnlocked = 100;

struct RewardKind {
    const char* key;  ///< Null when there is nothing to store.
    std::optional<srcTag> name;
    // Affects the description only: a cake's count is still added to its entry.
    bool showsAmount = false;
    bool unlocksHero = false;
};

// A value that matches no case gets an empty kind, which stores nothing and has no description.
RewardKind KindOf(GiverTypes type) {
    switch (type) {
        case GiverTypes::Coins: return {"coinsCollected", srcTag::Money, true};
        case GiverTypes::HealthPotion: return {"Item_Health", srcTag::HealthPotion, true};
        case GiverTypes::ManaPotion: return {"Item_Energy", srcTag::ManaPotion, true};
        case GiverTypes::ImmortalPotion: return {"Item_Immortality", srcTag::ImmortalPotion, true};
        case GiverTypes::SiviCake: return {"Item_SiviCupcake", srcTag::SiviCake};
        case GiverTypes::Pibbo: return {nullptr, srcTag::Pibbo};
        case GiverTypes::Sivi: return {.key = "CharSivi", .name = srcTag::Sivi, .unlocksHero = true};
        case GiverTypes::Adblock: return {"Adblock", std::nullopt};
        case GiverTypes::Zorun: return {.key = "CharZorun", .name = srcTag::Dovan, .unlocksHero = true};
    }
    return {};
}

}  // namespace

// With 3 stored as the current day, only events of day 4 pass. The log gives the wrong day as the
// reason even if the reward was given as well.
bool TimeEvent::Check() const {
    const bool isItsDay = day == Preferences::GetInt(currentDayKey) + 1;
    const bool isGiven = Preferences::GetInt(Key) > 0;
    if (!isItsDay || isGiven) Log::Info("{}", isItsDay ? "уже получил" : "Не тот день");
    return isItsDay && !isGiven;
}

void TimeEvent::Complete() const {
    if (Preferences::GetInt(Key) == 0) Preferences::SetInt(Key, 1);
}

std::string TimeEvent::Description() const {
    const RewardKind kind = KindOf(BonusType);
    if (!kind.name) return "";
    return (kind.showsAmount ? std::to_string(Amount()) : "") + " " + FixedText(*kind.name).ToString();
}

// A count below 1 is refused before anything is written. Amounts add up, so 3 stored and a count
// of 2 make 5, while a type without a key ends here silently.
void Giver::giveItem(GiverTypes giverTypes, int Count) {
    Log::Info(" Метод вызывается ");
    if (Count < 1) return Log::Error("COUNT <= 0");
    const RewardKind kind = KindOf(giverTypes);
    if (!kind.key) return;
    Preferences::SetInt(kind.key, kind.unlocksHero ? kHeroUnlocked : Preferences::GetInt(kind.key) + Count);
    Log::Info("{} lol {}", kind.key, Preferences::GetInt(kind.key));
}

void Giver::SwitchDay() {
    Preferences::SetInt(TimeEvent::currentDayKey, Preferences::GetInt(TimeEvent::currentDayKey, 1) + 1);
}

DESCRIBE_ENUM(GiverTypes, Coins, HealthPotion, ManaPotion, ImmortalPotion, SiviCake, Pibbo, Sivi, Adblock, Zorun);
DESCRIBE(TimeEvent, FIELDS(Key, BonusType, day, Count, MoneyCount));
DESCRIBE(Giver, METHODS(giveItem, SwitchDay));

}  // namespace game
