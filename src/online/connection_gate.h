#pragma once

#include "engine/core.h"

namespace game {

/// The panel that an online action waits behind until there is a connection.
class UIAuthManager : public engine::Component {
public:
    static inline engine::Ref<UIAuthManager> manager;

    engine::Ref<engine::GameObject> panel;

    static bool isVisible() { return manager && manager->panel->IsActive(); }

private:
    void OnCreate() override { manager = this; }
};

}  // namespace game
