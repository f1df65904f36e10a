#pragma once

#include "engine/core.h"

namespace game {

/// On the hero in a cold level: how frozen he is.
class FreezingHandler : public engine::Component {
public:
    float currentFreezingLevel = 0;
};

}  // namespace game
