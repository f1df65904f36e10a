#pragma once

#include <functional>

#include "engine/core.h"

namespace engine {
class Box;
class Text;
}  // namespace engine

namespace game {

/// The gate that every online action passes: it makes sure of the connection and the sign-in, and offers Retry and
/// Cancel when there is none. It holds one pair of continuations, so a later request replaces an earlier one.
class UIAuthManager : public engine::Component {
public:
    using HandlerConnectionRestore = std::function<void()>;
    using HandlerConnectionLost = std::function<void()>;

    static inline engine::Ref<UIAuthManager> authManager;

    /// Shown while a check runs.
    engine::Ref<engine::GameObject> liteLoaderPanel;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Box> rect;
    engine::Ref<engine::Text> waiting;
    engine::Ref<engine::GameObject> buttonRetry;
    engine::Ref<engine::GameObject> buttonCancel;

    bool isCheckEnded = false;
    bool checkResult = false;

    static bool isVisible();
    /// Runs `restore` once the player is online and signed in, or `lost` if they give up. Either may be empty.
    /// Neither runs in a scene without a gate, or after the scene has changed.
    static void OnConnectionCheck(HandlerConnectionRestore restore, HandlerConnectionLost lost);
    /// Goes straight to Retry and Cancel, for a caller whose own request has failed.
    static void OnConnectionLost(HandlerConnectionRestore restore, HandlerConnectionLost lost);

    void OnRetry();
    void OnCancel();
    void OnCheckResult(bool result);
    void ConnectionResult(bool result);

private:
    void OnCreate() override;
    void OnFrame() override;

    /// Ends whatever the gate was doing, and takes on a new pair.
    void Reset(HandlerConnectionRestore restore, HandlerConnectionLost lost);
    engine::Routine Check();
    void RefreshPanel();
    void Restore();

    HandlerConnectionRestore onConnectionRestore;
    HandlerConnectionLost onConnectionLost;
    engine::RoutineHandle connectionTest;  ///< The check that Retry started.
    int lang = 0;
};

}  // namespace game
