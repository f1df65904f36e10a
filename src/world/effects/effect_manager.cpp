/*
 * Looks up shared effect templates by name for callers anywhere in the scene, who can copy the
 * result without checking it.
 */
#include "world/effects/effect_manager.h"

#include <algorithm>

namespace game {
using namespace engine;
namespace {

Template BlankEffect() {
    return GameObject::Create("BlankEffect");
}

}  // namespace

DESCRIBE(EffectManager::EffectConstructor, FIELDS(name, obj));
DESCRIBE(EffectManager, FIELDS(effects), STATICS(manager));

void EffectManager::OnStart() {
    // Until this has run, GetEffect hands out blanks even for names that are in the list.
    manager = this;
}

Template EffectManager::GetEffect(const std::string& name) {
    return manager ? manager->GetByName(name) : BlankEffect();
}

Template EffectManager::GetByName(const std::string& name) const {
    // The first entry wins when a name occurs twice.
    const auto found = std::ranges::find(effects, name, &EffectConstructor::name);
    return found != effects.end() ? found->obj : BlankEffect();
}

}  // namespace game
