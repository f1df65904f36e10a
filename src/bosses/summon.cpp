#include "bosses/summon.h"

#include "enemies/conditions.h"

namespace game {

using namespace engine;

DESCRIBE(AISummon, FIELDS(effect, lifeTime));

void AISummon::Mark(GameObject& enemy, float seconds, const Template& vanishing) {
    const Ref<AISummon> summon = enemy.Add<AISummon>();
    summon->lifeTime = seconds;
    summon->effect = vanishing;
}

void AISummon::OnPhysicsStep() {
    if (!IsHeroFree()) return;
    lifeTime -= Time::Delta();
    if (lifeTime >= 0) return;
    effect.CreateAt(Position());
    Owner().Destroy();
    SetEnabled(false);  // The frame may have more steps before the object goes.
}

}  // namespace game
