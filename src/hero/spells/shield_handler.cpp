#include "hero/spells/shield_handler.h"

#include "hero/character.h"

namespace game {

using namespace engine;

DESCRIBE(ShieldHandler, FIELDS(effect, character));

void ShieldHandler::PushSound(Vec2 point) {
    if (const Ref<GameObject> flash = effect.CreateAt(point)) flash->SetLocalScale(Owner().LocalScale());
    if (character) character->SetSound(Character::kSpellSounds, "ShieldBlock", false, 0);
}

}  // namespace game
