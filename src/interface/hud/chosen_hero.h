#pragma once

#include <algorithm>

#include "engine/core.h"
#include "hero/char_handler.h"

namespace game {

/// Warms the icon of the chosen hero's entry alone: a scene can show no other hero's.
template <class Entries>
void VisitChosenHerosIcon(Entries& entries, engine::ValueVisitor& visitor) {
    const auto entry =
        std::ranges::find_if(entries, [](const auto& one) { return one.character == CharChoice::GetChar(); });
    if (entry != entries.end()) visitor.OnAsset([&] { entry->icon.Warm(); });
}

}  // namespace game
