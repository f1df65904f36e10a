/*
 * Gives projectiles their shared checks: who fired them, whether a contact is new, whether the
 * hero's shield stops them, and what breakable they met. The contact list is kept per projectile
 * and is not emptied here, so a collider that leaves and returns is no longer new.
 */
#include "enemies/projectiles/abstract_bullet.h"

#include <algorithm>

#include "enemies/conditions.h"
#include "engine/physics/collider.h"
#include "hero/character.h"
#include "online/achievements/achievement_manager.h"
#include "world/breakables/destructable.h"

namespace game {

using namespace engine;

namespace {

constexpr float kEffectTime = 1;

}  // namespace

DESCRIBE_ENUM(BulletPriority, HERO, NPC);
DESCRIBE(AbstractBullet, FIELDS(priority));
DESCRIBE(IgnoreShield);

bool AbstractBullet::BelongsToHero() const {
    const Ref<GameObject> owner = GetOwner();
    return owner && Character::activeCharacter && owner == &Character::activeCharacter->Owner();
}

Ref<GameObject> AbstractBullet::LeaveEffect(const Template& effect, float scale) const {
    const Ref<GameObject> copy = effect.CreateAt(Position());
    // An empty template yields no copy to scale or to time.
    if (!copy) return nullptr;
    copy->SetLocalScale(copy->LocalScale() * scale);
    copy->Destroy(kEffectTime);
    return copy;
}

bool AbstractBullet::IsNewContact(Collider& other) {
    if (std::find(triggers.begin(), triggers.end(), &other) != triggers.end()) return false;
    triggers.emplace_back(other);
    return true;
}

bool AbstractBullet::IsParriedBy(const Collider& other) const {
    // The credit follows these tests, so the hero's own shots and those that ignore shields earn
    // none. Each true answer reports again, so ask once per contact.
    if (!IsHeroShield(other) || BelongsToHero() || Get<IgnoreShield>()) return false;
    AchievementManager::SetData("otragenee", "OTR_001", 1);
    return true;
}

Ref<Destructable> AbstractBullet::FindBreakable(const GameObject& object) {
    const Ref<Destructable> own = object.Get<Destructable>();
    // The object's own component wins over its parent's; with neither, the result is null.
    return own || !object.Parent() ? own : object.Parent()->Get<Destructable>();
}

}  // namespace game
