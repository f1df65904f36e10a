#pragma once

#include "enemies/enemy.h"
#include "hero/character_ability.h"
#include "hero/follower.h"
#include "platform/preferences.h"
#include "survival/survival.h"
#include "world/level_test.h"

/// A hero alone in the yard, among real enemies that stand and take what comes.
class SpellTest : public LevelTest {
protected:
    using Char = game::CharChoice::Char;
    using Foe = engine::Ref<game::Enemy>;

    static constexpr int kSturdy = 500;

    void Choose(Char hero) {
        Run(fmt::format("wait 2\n call CharChoice.SetChar {}", static_cast<int>(hero)));
        OpenYard();
        // The companion would join in the fight.
        game::Follower::main->Owner().Destroy();
        game::Enemy::PauseEnemyAction(true);
    }

    /// An imp, this far ahead of the hero.
    Foe Imp(float ahead, int health = kSturdy) {
        const engine::Vec2 place = Hero().Position() + Hero().Facing() * ahead + engine::kUp * 0.77f;
        const Foe imp = engine::FindTemplate("enemy_fighter").CreateAt(place)->Get<game::Enemy>();
        Wait(0.1f);
        imp->maxHealth = imp->health = health;
        return imp;
    }

    static int Lost(const Foe& foe) { return foe->maxHealth - foe->health; }

    void Press(const std::string& key) { Run("key down " + key); }
    void Release(const std::string& key) { Run("key up " + key + "\n wait 0.05"); }
    void Hold(const std::string& key, float seconds) {
        Press(key);
        Wait(seconds);
        Release(key);
    }

    /// Lets abilities and the bonus count, without the waves of a real run.
    void EnterRun(game::SurvivalBuff bonus = game::SurvivalBuff::None) {
        // In a run, an enemy that is not where the arena would be dies.
        const engine::Vec2 arena{125, 1};
        Spawn("tag: Ground\nBoxCollider: {size: [40, 1], offset: [0, -0.5]}", arena);
        Hero().SetPosition(Hero().Position() + arena);
        for (const Foe& foe : game::Enemy::allEnemies) foe->SetPosition(foe->Position() + arena);
        Wait(0.2f);

        if (!game::Survival::instance) engine::GameObject::Create("Run")->Add<game::Survival>();
        game::Survival::instance->SetEnabled(false);
        game::Survival::currentLevelID = 0;
        engine::GameObject::Create("Abilities")->Add<game::CharacterAbility>();
        game::CharacterAbility::SetSurvivalBuff(bonus);
    }

    static void Learn(game::AbilityType ability, int level) {
        platform::Preferences::SetInt(game::CharacterAbility::LevelKey(ability), level);
    }
};
