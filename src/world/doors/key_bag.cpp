/*
 * Keeps the hero's key ids in one bag reached through a static reference; without a bag, adding
 * does nothing and every lookup fails.
 */
#include "world/doors/key_bag.h"

#include <algorithm>

namespace game {

DESCRIBE(CharKeyBag, FIELDS(keys), STATICS(keyBag), METHODS(AddKey, HasKey));

void CharKeyBag::AddKey(const std::string& key) {
    if (keyBag) keyBag->keys.push_back(key);
}

bool CharKeyBag::HasKey(const std::string& key) {
    // Picking up the same id twice stores it twice, which doesn't change the answer.
    return keyBag && std::ranges::count(keyBag->keys, key) > 0;
}

}  // namespace game
