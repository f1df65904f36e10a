/*
 * Reads the key bag anew every frame, so nothing has to report a pickup; a missing bag counts as
 * empty.
 */
#include "interface/hud/key_counter.h"

#include "engine/ui/text.h"
#include "world/doors/key_bag.h"

namespace game {
using namespace engine;

void KeyCounter::OnFrame() {
    const std::size_t held = CharKeyBag::keyBag ? CharKeyBag::keyBag->keys.size() : 0;
    badge->SetActive(held > 0);
    count->text = std::to_string(held);
}

DESCRIBE(KeyCounter, FIELDS(badge, count));

}  // namespace game
