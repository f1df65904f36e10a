#pragma once

#include <string_view>

namespace game {

/// Where the game reports what players do. Nothing is sent anywhere.
class GAInstance {
public:
    static void SendEvent(std::string_view /*category*/, std::string_view /*eventType*/,
                          std::string_view /*eventLabel*/, int /*value*/) {}
};

}  // namespace game
