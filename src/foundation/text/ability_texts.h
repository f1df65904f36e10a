#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "foundation/text/translated_text.h"

namespace game {

/// What one level of an ability does.
using Vault = ModalSource;

struct abilityTranslateSource {
    static constexpr std::size_t kLevelCount = 5;

    std::string abilityName;
    std::array<Vault, kLevelCount> TranslatesDesc;

    /// Content writes `{NAME: [five text keys]}`, or one key that serves every level.
    static abilityTranslateSource FromContent(const engine::Node& node);
};

/// The descriptions of the survival abilities, in the order of `AbilityType`.
class UIAbilityTranslatesSystem : public engine::Component {
public:
    std::vector<abilityTranslateSource> abilityTranslateSources;
};

}  // namespace game
