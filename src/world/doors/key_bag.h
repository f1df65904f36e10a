#pragma once

#include <string>
#include <vector>

#include "engine/core.h"

namespace game {

/// The door keys that the hero has found in this level.
class CharKeyBag : public engine::Component {
public:
    static inline engine::Ref<CharKeyBag> keyBag;

    std::vector<std::string> keys;

private:
    void OnCreate() override { keyBag = this; }
};

}  // namespace game
