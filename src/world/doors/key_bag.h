#pragma once

#include <string>
#include <vector>

#include "engine/core.h"

namespace game {

/// The keys that the hero holds. It lasts as long as its level.
class CharKeyBag : public engine::Component {
public:
    static inline engine::Ref<CharKeyBag> keyBag;

    std::vector<std::string> keys;

    static void AddKey(const std::string& key);
    static bool HasKey(const std::string& key);

private:
    void OnCreate() override { keyBag = this; }
};

}  // namespace game
