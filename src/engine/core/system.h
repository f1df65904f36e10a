#pragma once

#include <stdexcept>

namespace engine {

/// A service that lives as long as the world and takes part in its frame: physics, animation, sound and so on.
/// The hooks are listed in the order of a frame.
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    virtual void BeginFrame() {}
    /// Once for each physics step, after the components' own.
    virtual void Simulate() {}
    virtual void DispatchInterfaceEvents() {}
    virtual void Animate() {}
    /// After destruction; the picture is drawn next.
    virtual void EndFrame() {}

    /// A scene is about to warm its assets: what it does not ask for can be let go.
    virtual void OnSceneLoading() {}
};

/// Where the world's one system of a type is found; null while it has none.
template <class S>
inline S* currentSystem = nullptr;

template <class S>
S& SystemOf() {
    if (!currentSystem<S>) throw std::logic_error("a system is used that the world does not have");
    return *currentSystem<S>;
}

}  // namespace engine
