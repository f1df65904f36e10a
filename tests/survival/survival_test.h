#pragma once

#include <string>

#include "enemies/enemy.h"
#include "hero/character.h"
#include "platform/preferences.h"
#include "support/menu_test.h"
#include "survival/menu/ability_widgets.h"
#include "survival/survival.h"

/// The real game, on its way from the main menu into a survival run.
class SurvivalTest : public MenuTest {
protected:
    using Char = game::CharChoice::Char;
    using Difficult = game::CharChoice::Difficult;
    using Survival = game::Survival;

    static game::Character& Hero() { return *game::Character::activeCharacter; }

    void OpenHeroScreen(Char hero = Char::ZORUN) {
        OpenMenu();
        Unlock(hero);
        Click({"Modes/Survival", game::OfHero<std::string>(hero, "FightAsZorun", "FightAsSivi", "FightAsDovan")});
    }

    void OpenAbility(game::AbilityType ability) {
        for (const auto& tile : engine::FindAll<game::UISurivalAbility>()) {
            if (tile->characterAbility == ability) return Click({tile->Owner().name});
        }
        FAIL() << "no tile offers " << engine::NameOf(ability);
    }

    /// On the hero screen, with coins enough.
    void Buy(game::AbilityType ability, int levels) {
        Run("call UISurvivalCharacter.TakeGold");
        OpenAbility(ability);
        for (int level = 0; level < levels; ++level) Click({"BuyUpgrade"});
        Click({"CloseAbility"});
    }

    /// Answers the hero screen's questions.
    void SetOut(const std::string& difficulty = "EasyRun", const std::string& bonus = "BeginRun") {
        Click({"Ready", "ToArena", difficulty, bonus});
    }

    /// Goes straight to one level, and waits until its countdown has begun.
    void OpenLevel(int level, Difficult difficulty = Difficult::EASY,
                   game::SurvivalBuff bonus = game::SurvivalBuff::None, Char hero = Char::ZORUN) {
        OpenMenu();
        Unlock(hero);
        Survival::instance->BeginLevel(level, hero, difficulty, bonus);
        AwaitSetUp();
    }

    void AwaitSetUp() { Run("until Survival.isSurvival == true 30"); }
    void AwaitFirstWave() { Run("until Survival.currentTick == 1 7"); }

    /// Kills each wave as it comes, until the level has its result.
    void Slaughter() {
        while (Survival::isSurvival) {
            KillAll();
            Run("wait 0.2");
        }
    }

    static void KillAll() {
        for (const auto& enemy : std::vector(game::Enemy::allEnemies)) {
            if (enemy) enemy->Kill();
        }
    }

private:
    static void Unlock(Char hero) {
        if (const auto key = Survival::UnlockKey(hero)) platform::Preferences::SetInt(*key, Survival::kUnlocked);
    }
};
