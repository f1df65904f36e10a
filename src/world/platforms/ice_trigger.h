#pragma once

#include "engine/core.h"

namespace game {

/// Marks ground on which the hero slides.
class IceTrigger : public engine::Component {};

}  // namespace game
