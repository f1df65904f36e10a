#pragma once

#include "engine/core.h"
#include "engine/ui/box.h"

// One set of panels serves both devices; these mark where the two differ.

namespace game {

/// Switches its object off anywhere but on a phone. Put it above whatever other code shows and hides.
class PhoneOnly : public engine::Component {
private:
    void OnCreate() override;
};

/// Switches its object off on a phone.
class DesktopOnly : public engine::Component {
private:
    void OnCreate() override;
};

/// Where a widget goes on a phone, in place of its own anchor, position and scale.
class PhonePlacement : public engine::Component {
public:
    engine::Anchor anchor = engine::Anchor::Center;
    engine::Vec2 at;
    float scale = 1;

private:
    void OnCreate() override;
};

}  // namespace game
