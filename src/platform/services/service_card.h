#pragma once

#include <functional>
#include <string_view>

#include "engine/core/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace platform {

/// Something that an embedded service lays over the game, as a real one would its own window. Content gives its looks.
class ServiceCard : public engine::Component {
public:
    static constexpr int kDismissed = 0;
    static constexpr int kPlayedThrough = 1;

    /// Above 0, the card plays for this many seconds and then finishes by itself.
    float length = 0;
    engine::Ref<engine::Image> progressBar;
    /// What the service has to say, or the seconds that are left.
    engine::Ref<engine::Text> caption;

    /// Told once, on the frame after the card has gone.
    std::function<void(int outcome)> onFinished;

    static bool Exists(std::string_view templateName);
    /// The card outlives scene changes. Empty when there is no such card.
    static engine::Ref<ServiceCard> Open(std::string_view templateName);

    void Finish(int outcome);
    void Dismiss() { Finish(kDismissed); }

private:
    void OnFrame() override;

    float played = 0;
};

}  // namespace platform
