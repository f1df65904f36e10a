#pragma once

#include "engine/core/component.h"

namespace game {

/// The dialogue with portraits.
class UIPortretDialogs : public engine::Component {
public:
    /// A dialogue is on screen.
    static inline bool isEnabled = false;
};

}  // namespace game
