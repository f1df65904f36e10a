#pragma once

#include <vector>

#include "engine/core.h"
#include "engine/render/picture.h"
#include "hero/char_handler.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class UIAnimateColor;

/// Dresses an on-screen spell button for the hero, and hands its parts to the spell that drives them.
class UICharButtonHandler : public engine::Component {
public:
    struct ButtonData {
        CharChoice::Char character = CharChoice::Char::ZORUN;
        engine::Picture icon;
        bool useTimer = true;
        bool useOutline = true;
        /// The spell is called off when its control is let go.
        bool needsHolding = false;
    };

    engine::Ref<engine::Image> image;
    /// For a spell to write its own figure to. Empty for a hero whose entry has no use for it.
    engine::Ref<engine::Text> timer;
    engine::Ref<UIAnimateColor> animColor;
    /// Shown while the spell cannot be cast.
    engine::Ref<engine::GameObject> buttonBlock;
    /// Shown for a spell that needs holding, since a tap of one seems to do nothing. Optional.
    engine::Ref<engine::GameObject> holdHint;
    std::vector<ButtonData> buttonData;
    /// Its object is active during the cooldown; write `cooldownText` before activating it.
    engine::Ref<engine::Image> cooldownImage;
    engine::Ref<engine::Text> cooldownText;

    void SetData(CharChoice::Char character);

private:
    void OnStart() override;
    void VisitCreatable(engine::ValueVisitor& visitor) override;
};

/// Sweeps the bright icon back over a cooling button, in the time that the button showed when the cooldown began.
class UICooldownBlinks : public engine::Component {
public:
    engine::Ref<engine::Image> filler;
    engine::Ref<engine::Image> cooldownImage;
    engine::Ref<engine::Text> cooldownText;

    float tickCounter = 0;  ///< Seconds in all.
    float fillCounter = 0;  ///< Seconds left.

private:
    void OnEnable() override;
    void OnFrame() override;
};

}  // namespace game
