/*
 * Turns `lastValue` into pictures, one decimal digit to a slot, and moves the whole row with the
 * hero. `Validate` demands the sizes that `DrawDigits` indexes by.
 */
#include "bosses/digit_row.h"

#include <algorithm>
#include <string>

#include "engine/render/sprite.h"
#include "hero/character.h"

namespace game {

using namespace engine;

namespace {

constexpr std::size_t kDigitCount = 10;

}  // namespace

DESCRIBE(DigitRow, FIELDS(numSprites, nums, shads, row), STATE(lastValue));

void DigitRow::Validate() const {
    if (numSprites.size() != kDigitCount) throw ContentError("numSprites needs the ten digits");
    if (nums.empty() || nums.size() != shads.size()) throw ContentError("there must be slots, each with a shadow");
}

void DigitRow::DrawDigits() {
    const std::string text = std::to_string(std::max(lastValue, 0));
    for (std::size_t slot = 0; slot < nums.size(); ++slot) {
        const bool isUsed = slot < text.size();
        for (const Ref<Sprite>& sprite : {nums[slot], shads[slot]}) {
            sprite->Owner().SetActive(isUsed);
            // An unused slot has no character to read, so its old picture stays, hidden.
            if (isUsed) sprite->picture = numSprites[text[slot] - '0'];
        }
    }
    if (!row) return;
    // A number longer than the slots loses its final digits. With slots at 0, 1 and 2, a
    // three-digit number puts the row at -1.
    const Sprite& last = *nums[std::min(text.size(), nums.size()) - 1];
    row->SetLocalPosition({-last.Owner().LocalPosition().x / 2, row->LocalPosition().y});
}

void DigitRow::FollowHero() {
    if (Character::activeCharacter) SetPosition(Character::activeCharacter->Position());
}

}  // namespace game
