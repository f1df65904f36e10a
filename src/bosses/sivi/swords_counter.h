#pragma once

#include "engine/core.h"

namespace game {

/// Counts the swords that hit the hero during the second boss's test of evasion.
class SiviSwordsCounter : public engine::Component {
public:
    static inline int hits = 0;
};

}  // namespace game
