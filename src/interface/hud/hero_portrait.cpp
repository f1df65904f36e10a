/*
 * Looks up the active hero in a table of icons when the component starts, and puts the icon found
 * on an image. SetData can change the face later.
 */
#include "interface/hud/hero_portrait.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "hero/character.h"
#include "interface/hud/chosen_hero.h"

namespace game {
using namespace engine;

void UICharImageHandler::OnStart() {
    if (const Ref<Character> hero = Character::activeCharacter) SetData(hero->characterInfo);
}

void UICharImageHandler::VisitCreatable(ValueVisitor& visitor) {
    // Goes by the chosen character, since no hero need exist yet when assets are warmed.
    VisitChosenHerosIcon(imageData, visitor);
}

void UICharImageHandler::SetData(CharChoice::Char character) {
    const auto entry = std::ranges::find(imageData, character, &ImageData::character);
    // A character without an entry leaves the picture as it was.
    if (entry != imageData.end()) image->picture = entry->icon;
}

using ImageData = UICharImageHandler::ImageData;

DESCRIBE(ImageData, FIELDS(character, icon));
DESCRIBE(UICharImageHandler, FIELDS(image, imageData), METHODS(SetData));

}  // namespace game
