#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "foundation/input/key_bindings.h"
#include "foundation/settings/settings_data.h"
#include "foundation/text/translated_text.h"

namespace engine {
class Text;
}

namespace game {

/// The page that lists the controls with the keys that they have now, in English or Russian.
class UIInputTutorial : public engine::Component {
public:
    /// One control's line.
    struct InputUIKey {
        KeyCodeID keyID = KeyCodeID::None;
        ModalSource label;
        /// Stands in for the gamepad button's name.
        ModalSource customKey;
        /// The label comes before the keys.
        bool leftSideHeader = true;

        static std::string GetNameOfButton(std::string_view name);
        void GenerateKey(engine::Text& parentBlock, const SettingsData& data) const;
    };

    /// A titled group of lines.
    struct InputUIBlank {
        ModalSource keyGroup;
        engine::Ref<engine::Text> parentBlock;
        std::vector<InputUIKey> inputs;

        void Initialize() const;
    };

    std::vector<InputUIBlank> inputs;

private:
    void OnEnable() override;
};

}  // namespace game
