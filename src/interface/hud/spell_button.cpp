/*
 * Fits a spell button to the active hero from a table of entries, and sweeps a fill over the
 * button during its cooldown. The sweep takes its picture and its length from the button's own
 * parts whenever its object is enabled, so both must be in place by then.
 */
#include "interface/hud/spell_button.h"

#include <algorithm>
#include <charconv>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/smart_math.h"
#include "hero/character.h"
#include "interface/hud/chosen_hero.h"
#include "interface/widgets/color_widgets.h"

namespace game {
using namespace engine;

void UICharButtonHandler::OnStart() {
    if (const Ref<Character> hero = Character::activeCharacter) SetData(hero->characterInfo);
}

void UICharButtonHandler::VisitCreatable(ValueVisitor& visitor) {
    VisitChosenHerosIcon(buttonData, visitor);
}

void UICharButtonHandler::SetData(CharChoice::Char character) {
    const auto entry = std::ranges::find(buttonData, character, &ButtonData::character);
    // A hero without an entry leaves the button as the scene made it.
    if (entry == buttonData.end()) return;

    image->picture = entry->icon;
    cooldownImage->picture = entry->icon;
    if (holdHint) holdHint->SetActive(entry->needsHolding);
    // The outline and the timer are removed, not hidden, so a later call for another hero does not
    // bring them back.
    if (const Ref<Outline> outline = Get<Outline>(); outline && !entry->useOutline) outline->RemoveComponent();
    if (timer && !entry->useTimer) timer->RemoveComponent();
}

void UICooldownBlinks::OnEnable() {
    filler->picture = cooldownImage->picture;
    filler->SetFill(0);

    // What is not a number counts as no time at all.
    const std::string& seconds = cooldownText->text;
    // Must be cleared first, because from_chars leaves its target untouched when it finds no
    // number. "12" gives 12, and "-" gives 0.
    tickCounter = 0;
    std::from_chars(seconds.data(), seconds.data() + seconds.size(), tickCounter);
    fillCounter = tickCounter;
}

void UICooldownBlinks::OnFrame() {
    fillCounter -= Time::Delta();
    // With 8 seconds in all and 6 left, 2 have passed, which is 25 percent and a fill of 0.25.
    filler->SetFill(SmartMath::Percent(tickCounter, tickCounter - fillCounter) * 0.01f);
}

using ButtonData = UICharButtonHandler::ButtonData;

DESCRIBE(ButtonData, FIELDS(character, icon, useTimer, useOutline, needsHolding));
DESCRIBE(UICharButtonHandler,
         FIELDS(image, timer, animColor, buttonBlock, holdHint, buttonData, cooldownImage, cooldownText),
         METHODS(SetData));
DESCRIBE(UICooldownBlinks, FIELDS(filler, cooldownImage, cooldownText), STATE(tickCounter, fillCounter));

}  // namespace game
