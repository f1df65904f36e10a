#pragma once

#include <string>

#include "engine/core.h"
#include "foundation/input/key_bindings.h"

namespace engine {
class Text;
}

namespace game {

/// A key's name as short as it would be printed on the key: "J", "Esc", "RB".
std::string KeyCaption(engine::KeyCode key);

/// Writes the key that works a control into a text: the gamepad's while one is connected.
class BoundKeyLabel : public engine::Component {
public:
    KeyCodeID control = KeyCodeID::None;
    engine::Ref<engine::Text> caption;

private:
    void OnEnable() override { Refresh(); }
    void OnFrame() override;

    void Refresh();

    bool hadGamepad = false;
};

}  // namespace game
