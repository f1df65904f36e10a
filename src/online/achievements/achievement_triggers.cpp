/*
 * Turns events in scenes and content into single steps of achievement counters. Nearly everything
 * goes through `CountOne` to `AchievementManager`, which looks up the achievement and ignores the
 * step if it is unknown or already unlocked.
 */
#include "online/achievements/achievement_triggers.h"

#include "hero/char_handler.h"
#include "online/achievements/achievement_manager.h"

namespace game {

namespace {

constexpr float kCreditsTime = 100;
constexpr float kLogoTime = 3;

void CountOne(const std::string& link, const std::string& condition) {
    AchievementManager::SetData(link, condition, 1);
}

}  // namespace

void AchivRate::OnEnable() {
    // `OnDisable` cancels the call, so credits closed before 100 seconds are not counted.
    if (seeChedits) CallAfter("Seecredits", kCreditsTime);
}

// clang-format off
void AchivRate::Rateachiv()   { CountOne("helprazrab", "Hel_001"); }
void AchivRate::AchivHero()   { CountOne("historywin", "His_001"); }
void AchivRate::Seecredits()  { CountOne("credits", "credit_001"); }
// The three potions are separate conditions of one achievement, each with its own counter.
void AchivRate::UseHeal()     { CountOne("Useses", "Heal_001"); }
void AchivRate::UseEnergy()   { CountOne("Useses", "Energy_001"); }
void AchivRate::UseImmortal() { CountOne("Useses", "Immortal_001"); }
void AchivRate::Sivicake()    { CountOne("Cake", "Sivicake_001"); }
// `ShopManager::BuyItem` adds to this same counter, so a shop purchase that also called this would
// count twice.
void AchivRate::buy()         { CountOne("Buy", "Buy_001"); }

void helperrazrab::helperraz() { CountOne("Hel_001", "Helprazrab"); }
void helperrazrab::Tainik()    { CountOne("Sam_001", "Samaster"); }
// clang-format on

void EnterGameCounter::OnEnable() {
    CallAfter("WaitForLogo", kLogoTime);
}

void EnterGameCounter::WaitForLogo() {
    CountOne("Gamer", "GamerCounter");
}

void achivscripts::OnStart() {
    // Every difficulty other than `EASY` counts as hard. `charHandler` must exist by now.
    CountOne("Harder", CharHandler::charHandler->currentDif == CharChoice::Difficult::EASY ? "Eyse_001" : "Hard_001");
}

DESCRIBE(AchivRate, FIELDS(seeChedits),
         METHODS(Rateachiv, AchivHero, Seecredits, UseHeal, UseEnergy, UseImmortal, Sivicake, buy));
DESCRIBE(EnterGameCounter, METHODS(WaitForLogo));
// Late, so that the spawner has settled the difficulty.
DESCRIBE(achivscripts, ORDER(100));
DESCRIBE(helperrazrab, METHODS(helperraz, Tainik));
DESCRIBE(AchievementTracker);
DESCRIBE(AchivTainik);
DESCRIBE(PermsUnlock);

}  // namespace game
