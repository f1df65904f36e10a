#include "foundation/input/input_manager.h"
#include "hero/character.h"
#include "hero/spells/char_spell.h"

namespace game {

using namespace engine;

Character::Blocks Character::ActiveBlocks() const {
    if (!activeSpell) return {};
    return {.run = activeSpell->GetBlock(SpellEvent::Run),
            .jump = activeSpell->GetBlock(SpellEvent::Jump),
            .spell = activeSpell->GetBlock(SpellEvent::Spell)};
}

bool Character::MovesFreely() const {
    return !activeSpell || activeSpell->Owner().name == "ZorunUltimate";
}

/// Acts on one spell at most: the first whose control was released, or is held and can be used.
void Character::ScanSpells(bool blocked) {
    for (const Ref<CharSpell>& spell : spellList) spell->RefreshSpell();

    for (int index = 0; index < std::ssize(spellList); ++index) {
        const Ref<CharSpell> spell = spellList[index];
        const bool isHeld = UIInputManager::GetKey(spell->keyCode);
        if (UIInputManager::GetKeyUp(spell->keyCode)) return ExitSpell(spell);
        if (!isHeld || spell == activeSpell || !spell->usable()) continue;
        if (!blocked) TriggerSpellByID(index);
        return;
    }
}

void Character::TriggerSpellByID(int ID) {
    if (ID < 0 || ID >= std::ssize(spellList) || spellList[ID] == activeSpell) return;
    const Ref<CharSpell> spell = spellList[ID];
    if (activeSpell) activeSpell->CheckEvent(SpellEvent::Spell);
    // A spell that survives the event goes on running; it is the newcomer that starts from a clean slate.
    if (activeSpell) ExitSpell(spell);
    spell->TriggerOn();
}

void Character::CallBackSpell(Ref<CharSpell> spell) {
    if (activeSpell) ExitSpell(spell);
    activeSpell = spell;
}

void Character::ExitSpell(Ref<CharSpell> spell) {
    spell->TriggerOff();
    if (spell == activeSpell) activeSpell = nullptr;
}

void Character::BreakSpell(Ref<CharSpell> spell) {
    spell->BreakAll();
    if (spell == activeSpell) activeSpell = nullptr;
}

void Character::BreakSpells() {
    for (const Ref<CharSpell>& spell : spellList) spell->BreakAll();
    activeSpell = nullptr;
}

}  // namespace game
