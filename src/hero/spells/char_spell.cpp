/*
 * Ties a spell to its control and on-screen button, and supplies the default gating, starting and
 * hit geometry that concrete spells build on. Initialize must run first, since it sets the owner
 * that CheckEvent, RefreshSpell and TriggerOn dereference. From then on RefreshSpell carries
 * energy and silence over to the button, usable reads the button back, and TriggerOn pays before
 * it reports the start to the hero.
 */
#include "hero/spells/char_spell.h"

#include "enemies/enemy.h"
#include "engine/ui/controls.h"
#include "foundation/input/input_manager.h"
#include "hero/character.h"
#include "interface/hud/spell_button.h"
#include "interface/widgets/color_widgets.h"
#include "platform/preferences.h"

namespace game {

using namespace engine;

DESCRIBE(CharSpell,
         FIELDS(keyCode, energyUsage, isMagic, condition, breakOnRun, breakOnJump, breakOnSpell, blockRun, blockJump,
                blockSpell),
         STATE(unlocked, usable));

namespace {

constexpr float kHitHeight = 0.6f;
constexpr float kHitAhead = 2.0f / 3;
/// A push that comes from under the ground points mostly upwards.
constexpr Vec2 kKnockUpOrigin{0, -2};

}  // namespace

KeyCodeID CharSpell::Initialize(Character& character) {
    owner = character;
    const UIInputManager::InputTrigger* handleButton = UIInputManager::GetInputButton(keyCode);
    if (handleButton && handleButton->handle) {
        button = handleButton->handle->Get<Button>();
        charButtonHandler = handleButton->handle->Get<UICharButtonHandler>();
    }
    if (charButtonHandler) UICooldown = charButtonHandler->timer;

    // The preference is read only here, so an unlock made later takes effect at the next
    // Initialize.
    unlocked = condition.empty() || platform::Preferences::GetInt(condition) > 0;
    if (!unlocked && button) button->Owner().SetActive(false);
    return keyCode;
}

// Without an on-screen button a spell is not usable, even when it is unlocked.
bool CharSpell::usable() const {
    return unlocked && button && button->IsEnabled();
}

void CharSpell::CheckEvent(SpellEvent event) {
    const bool breaks = (event == SpellEvent::Run && breakOnRun) || (event == SpellEvent::Jump && breakOnJump) ||
                        (event == SpellEvent::Spell && breakOnSpell);
    if (breaks) owner->BreakSpell(this);
}

bool CharSpell::GetBlock(SpellEvent event) const {
    return (event == SpellEvent::Run && blockRun) || (event == SpellEvent::Jump && blockJump) ||
           (event == SpellEvent::Spell && blockSpell);
}

void CharSpell::RefreshSpell() {
    if (!button) return;
    const bool isAvailable = owner->energy >= energyUsage && !(isMagic && owner->isSilent());
    button->SetEnabled(isAvailable);
    // A button may have no handler; it is still enabled and disabled, but shows no block.
    if (!charButtonHandler) return;
    charButtonHandler->animColor->block = !isAvailable;
    charButtonHandler->buttonBlock->SetActive(!isAvailable);
}

void CharSpell::TriggerOn() {
    if (owner->energy < energyUsage) return;
    owner->CutEnergy(energyUsage);
    owner->CallBackSpell(this);
}

const GameObject& CharSpell::Ahead(Ref<GameObject> right, Ref<GameObject> left) const {
    return owner->facedRight() ? *right : *left;
}

// With the hero at (4, 1) and facing right, this gives about (4.67, 1.6).
Vec2 CharSpell::HitPoint() const {
    return owner->Position() + kUp * kHitHeight + owner->Facing() * kHitAhead;
}

void CharSpell::KnockUp(Enemy& enemy, float stunTime, float force) const {
    enemy.TakeStun(stunTime, Position() + kKnockUpOrigin, force);
}

}  // namespace game
