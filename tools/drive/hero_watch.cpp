/*
 * Decides whether the hero has been locked or hidden for too long without a reason. Look is meant
 * to be called again and again: it adds up game time between calls while the hero is stuck, and
 * returns a message once the sum passes the limit. IsHeroHeldOnPurpose gathers the excuses that
 * set the sum back to zero, and IsLoading also serves commands that wait for a scene.
 */
#include "drive/hero_watch.h"

#include <fmt/format.h>

#include "bosses/brisel/attacks.h"
#include "enemies/conditions.h"
#include "engine/content/scenes.h"
#include "engine/core/time.h"
#include "foundation/loading/scene_loader.h"
#include "hero/character.h"
#include "interface/dialogue/skip_prompt.h"
#include "interface/menus/pause_manager.h"
#include "interface/results/death_panel.h"
#include "survival/survival.h"
#include "world/cameras/camera_flights.h"

namespace drive {

using namespace engine;
using namespace game;

namespace {

bool IsDeathShown() {
    const Ref<UIDeathMessege> panel = UIDeathMessege::deathMessege;
    return panel && panel->mainPanel && panel->mainPanel->IsActive();
}

bool IsSkipOffered() {
    return UISkip::skip && UISkip::skip->isInited();
}

/// Between waves the countdown is on the screen, and after the last one the results.
bool IsSurvivalWaiting() {
    return Survival::isSurvivalLevel() && (Survival::isPaused || !Survival::isSurvival);
}

// Finding either component is enough; neither is asked for its state.
bool IsSceneryMoving() {
    return FindFirst<LookBack>() || FindFirst<BriselKnocback>();
}

}  // namespace

bool IsLoading() {
    return Scenes::IsBusy() || LoadingSceneManager::loadingInProgress;
}

bool IsHeroHeldOnPurpose() {
    const Ref<Character> hero = Character::activeCharacter;
    // Having no hero counts as held, so there is nothing to complain of between scenes.
    return !hero || IsLoading() || IsPlaySuspended() || UIPauseManager::IsScreenTaken() || IsDeathShown() ||
           IsSkipOffered() || IsSurvivalWaiting() || IsSceneryMoving();
}

std::optional<std::string> HeroWatch::Look() {
    const double now = Time::Now();
    // A restart starts the clock again.
    const double passed = lastLook >= 0 && now >= lastLook ? now - lastLook : 0;
    // Looks at 10.0 and 10.5 add 0.5 s. The first look adds nothing, as lastLook starts at -1, and
    // neither does a stopped clock.
    lastLook = now;

    const Ref<Character> hero = Character::activeCharacter;
    const bool isHidden = hero && hero->graphics && !hero->graphics->IsActiveSelf();
    const bool isStuck = hero && (hero->lockPlayer || isHidden) && !IsHeroHeldOnPurpose();
    // One look that finds him free or excused starts the count anew: 5 s stuck, a free moment and
    // 5 s more never reach the limit of 8.
    stuckFor = isStuck ? stuckFor + passed : 0;
    if (stuckFor <= kLongestFreeLock) return std::nullopt;
    return fmt::format("the hero has been {} for {:.1f} s in {} with nothing on the screen to free him",
                       hero->lockPlayer ? "locked" : "hidden", stuckFor, Scenes::CurrentName());
}

}  // namespace drive
