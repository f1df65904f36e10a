#pragma once

#include <string>
#include <vector>

#include "engine/core.h"

namespace game {

/// The scene's shared effects by name: `EffectManager::GetEffect("Dust").CreateAt(point)`.
class EffectManager : public engine::Component {
public:
    struct EffectConstructor {
        std::string name;
        engine::Template obj;
    };

    static inline engine::Ref<EffectManager> manager;

    std::vector<EffectConstructor> effects;

    /// Never empty: an unknown name, or a scene without a registry, gives a blank object to copy.
    static engine::Template GetEffect(const std::string& name);
    engine::Template GetByName(const std::string& name) const;

private:
    void OnStart() override;
};

}  // namespace game
