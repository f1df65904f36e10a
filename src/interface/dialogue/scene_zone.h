#pragma once

#include "engine/core.h"

namespace game {

class ofanimator;

/// A stretch of a level in which a scene plays, until the hero walks out of it or the player skips. Every link is
/// optional.
class Skipdestroyer : public engine::Component {
public:
    /// Appears as the hero comes in. It and `offf` are destroyed when the scene ends, and `on2` appears then.
    engine::Ref<engine::GameObject> on;
    engine::Ref<engine::GameObject> offf;
    engine::Ref<engine::GameObject> on2;
    /// Only a skip hides the first two, shows the third and stops the animator for good.
    engine::Ref<engine::GameObject> off1;
    engine::Ref<engine::GameObject> off2;
    engine::Ref<engine::GameObject> on3;
    engine::Ref<game::ofanimator> ofanimator;

    /// The hero has come in and not yet left: the scene is playing, and a skip is meant for it.
    bool isPlaying = false;

    /// Leaves everything as the skipped scene would have.
    void ExitFunction();
    void CloseBySkip();

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void StrikeSet();
};

}  // namespace game
