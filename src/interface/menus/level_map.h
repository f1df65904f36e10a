#pragma once

#include "engine/core.h"

namespace game {

/// Says which place on the level map opens when this level is left.
class OpenLevelMap : public engine::Component {
public:
    static inline engine::Ref<OpenLevelMap> handler;

    int openLevelID = 0;

    /// Nothing in a scene without one.
    static void OpenLevel();

private:
    void OnCreate() override { handler = this; }
};

}  // namespace game
