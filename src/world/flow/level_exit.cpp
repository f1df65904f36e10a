/*
 * Ends a level in two stages. The hero's touch or an animation event opens the results screen;
 * later StartNextLevel finds the exit through the static `level`, shows the rate prompt if asked
 * to, and Leave loads the next scene.
 */
#include "world/flow/level_exit.h"

#include "foundation/loading/scene_loader.h"
#include "interface/menus/level_map.h"
#include "interface/results/level_end.h"
#include "online/rate_prompt.h"
#include "world/hero_contact.h"
#include "world/items/coins.h"

namespace game {
using namespace engine;
namespace {

constexpr float kLeaveDelay = 0.5f;

}  // namespace

// The name "_StartNextLevel" is bound to Leave, so a call by that name skips the rate prompt and
// acts on its own exit, not on `level`.
DESCRIBE(NextLevel, FIELDS(nextLevel, dontOpenLevel, showRateMessage, showRateMessageWithText), STATICS(level),
         METHODS(TriggerNextLevel, StartNextLevel), METHOD_AS("_TriggerNextLevel", TriggerNextLevel),
         METHOD_AS("_StartNextLevel", Leave));

void NextLevel::OnCreate() {
    Log::Info("LEVEL ");
    level = this;
}

void NextLevel::OnTriggerEnter(Collider& other) {
    if (!HeroOf(other)) return Log::Info("Nullchar");
    TriggerNextLevel();
}

void NextLevel::TriggerNextLevel() {
    UILevelEnd::ShowStatistics();
}

void NextLevel::StartNextLevel() {
    // OnCreate normally fills this in; the search serves when the reference is empty.
    if (!level) level = FindFirst<NextLevel>();
    if (!level) return;
    if (!level->showRateMessage) return level->Leave();

    // The prompt calls this later, so it holds its own reference to the exit and tests it again
    // then.
    const auto leave = [exit = level] {
        if (exit) exit->Leave();
    };
    level->showRateMessageWithText ? UIPleaseRate::ShowWithText(leave) : UIPleaseRate::Show(leave);
}

void NextLevel::Leave() {
    CoinsCollection::SavePool();
    if (!dontOpenLevel) OpenLevelMap::OpenLevel();
    LoadingSceneManager::LoadScene(nextLevel, kLeaveDelay);
}

DESCRIBE(FinishLevel, METHODS(Onstatisctic));

void FinishLevel::Onstatisctic() {
    NextLevel::TriggerNextLevel();
}

}  // namespace game
