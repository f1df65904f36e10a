/*
 * Declares a component that pairs characters with icons and shows the one that belongs to the
 * active hero.
 */
#pragma once

#include <vector>

#include "engine/core.h"
#include "engine/render/picture.h"
#include "hero/char_handler.h"

namespace engine {
class Image;
}

namespace game {

/// Shows the face of whichever hero is playing.
class UICharImageHandler : public engine::Component {
public:
    struct ImageData {
        CharChoice::Char character = CharChoice::Char::ZORUN;
        engine::Picture icon;
    };

    engine::Ref<engine::Image> image;
    // Searched from the front, so of two entries for one character the first is used.
    std::vector<ImageData> imageData;

    void SetData(CharChoice::Char character);

private:
    void OnStart() override;
    void VisitCreatable(engine::ValueVisitor& visitor) override;
};

}  // namespace game
