#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/core.h"
#include "engine/render/picture.h"

namespace engine {
class Animator;
class AudioSource;
class Body;
class Sprite;
}  // namespace engine

namespace game {

/// Something that the hero can break, and that hurts an enemy it falls on.
class Destructable : public engine::Component {
public:
    /// Every breakable that has started, active or not.
    static inline std::vector<engine::Ref<Destructable>> descructables;

    int health = 1;
    int curHealth = 1;
    /// It is breaking, and goes after `timeToDestroy` seconds.
    bool dead = false;
    float timeToDestroy = 0.5f;
    bool canDamageByVelocity = true;
    int velocityDamage = 100;
    /// Plays "Damage" on a hit, and "Break", if it has that, when it breaks.
    engine::Ref<engine::Animator> anim;
    /// Switched off when it breaks.
    engine::Ref<engine::Collider> col;
    /// Left in its place.
    engine::Template objToSpawn;
    engine::Ref<engine::Body> rb;
    engine::Sound destroyClip;
    engine::Sound damageClip;
    engine::Ref<engine::AudioSource> source;
    engine::Ref<engine::Sprite> spriteRenderer;
    /// From the most damaged look to the intact one.
    std::vector<engine::Picture> hullStages;
    /// Created on every hit.
    engine::Template debrisEffect;
    /// Makes it count as a secret, and names the preference that remembers it.
    std::string secretPreffsID;
    std::string onDestroyAchievement;
    std::string achievementCondition;

    /// The breakables at most `distance` from `point`.
    static std::vector<engine::Ref<Destructable>> GetAtPoint(engine::Vec2 point, float distance);
    /// Hits every active breakable at most `range` from `point`.
    static void TakeDamageSplash(int damage, engine::Vec2 point, float range);

    void DamageObject(int count);
    /// Breaks it, whatever its health.
    void DestroyObject();
    void LateDestroy();
    /// Reports the secret and the achievement.
    void OnPreffs();
    /// Counts and removes a secret that was found on an earlier visit; false when it is none.
    bool StartSecret();
    void UpdateSprite();
    float velocity() const;

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(engine::Collider& other) override;

    float fallDamageDelay = 0;
};

}  // namespace game
