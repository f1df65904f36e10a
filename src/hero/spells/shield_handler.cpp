/*
 * Reacts when something enters the shield's trigger. Hostile projectiles are either eaten for
 * energy or answered with an effect and a sound, the latter at most once per kFeedbackPeriod.
 */
#include "hero/spells/shield_handler.h"

#include "enemies/enemy.h"
#include "enemies/projectiles/abstract_bullet.h"
#include "engine/physics/collider.h"
#include "hero/character.h"
#include "hero/character_ability.h"
#include "world/breakables/destructable.h"
#include "world/hanging/chain.h"
#include "world/hazards/contact_hazards.h"

namespace game {

using namespace engine;

DESCRIBE(ShieldHandler, FIELDS(effect, character), METHODS(PushSound));

namespace {

constexpr float kFeedbackPeriod = 1;

template <class... Types>
bool CarriesAny(const GameObject& object) {
    return (object.Get<Types>() || ...);
}

bool EatsProjectiles(const Character& hero) {
    return hero.characterInfo == CharChoice::Char::ZORUN && CharacterAbility::LevelInRun(AbilityType::Zorun_Eating) > 0;
}

void Eat(Character& hero, GameObject& projectile) {
    Log::Info("SHIELD!");
    hero.SetEnergy(hero.energy + Truncate(CharacterAbility::GetAbilityValue(AbilityType::Zorun_Eating)));
    projectile.Destroy();
}

}  // namespace

void ShieldHandler::OnEnable() {
    // Drops any wait left from the last time the shield was up; the next physics step takes the
    // timer below zero, which OnTriggerEnter needs.
    effectorTime = 0;
}

void ShieldHandler::OnPhysicsStep() {
    effectorTime -= Time::Delta();
}

void ShieldHandler::OnTriggerEnter(Collider& other) {
    if (!IsHostileProjectile(other.Owner())) return;
    // Eating comes before the timer check, so a volley is swallowed whole, while without eating
    // only its first projectile rings.
    if (EatsProjectiles(*character)) return Eat(*character, other.Owner());
    if (effectorTime >= 0) return;
    effectorTime = kFeedbackPeriod;
    PushSound(other.Position());
}

bool ShieldHandler::IsHostileProjectile(const GameObject& object) const {
    if (object.tag != "Monster") return false;
    // Enemies, hazards and things to break share that tag.
    if (CarriesAny<IgnoreShield, Enemy, SmoothMoving, yronotmobof, Destructable, ChainHook>(object)) return false;
    // A projectile is named after whoever fired it.
    return object.name.find(character->Owner().name) == std::string::npos;
}

// The wait is not checked here, so a direct call always gives feedback. The effect copies the
// shield's scale and is mirrored along with it.
void ShieldHandler::PushSound(Vec2 point) {
    if (effect) effect.CreateAt(point)->SetLocalScale(Owner().LocalScale());
    character->SetSound(Character::kBodySounds, "ShieldBlock", false, 0);
}

}  // namespace game
