#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/figure_poser.h"
#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/core/system.h"

namespace engine {

struct AnimationSet;
struct Clip;
struct Transition;

/// A file of animator states, as a field.
class Animation {
public:
    static Animation FromContent(const Node& node);

    explicit operator bool() const { return set != nullptr; }
    std::string Name() const;

private:
    friend class Animator;

    const AnimationSet* set = nullptr;
};

/// Plays an animation's states: poses the figure on or below its object, drives fields and sends events.
/// It is game logic, and runs the same with or without a window.
class Animator : public Component {
public:
    Animation animation;
    /// 0 freezes it.
    float speed = 1;

    Animator();
    ~Animator() override;

    /// Restarts a state. It becomes current at the next update, and the last request wins.
    void Play(const std::string& stateName);
    /// Whether that state is the current one; a request that is still waiting does not count.
    bool IsPlaying(std::string_view stateName) const;
    bool HasState(std::string_view stateName) const;
    std::string CurrentState() const;
    /// How many times the current state's length has passed since it began.
    float NormalizedTime() const;

    /// The integer parameter "State", which the transitions watch.
    int State() const { return state; }
    void SetState(int value) { state = value; }
    /// Sets a named flag, which transitions can watch too.
    void SetBool(const std::string& flag, bool value);

    void Validate() const override;

private:
    friend class Animators;

    /// Where a track of the current state writes.
    struct BoundTrack {
        Ref<Object> target;
        /// The last key that was applied, for values that do not blend.
        int appliedKey = -1;
    };

    void OnDisable() override;

    const Clip* Current() const;
    void Update(float seconds);
    bool Allows(const Transition& transition) const;
    const Clip* ChooseNext();
    void Enter(const Clip& clip);
    void Advance(float seconds);
    void SendEvents(const Clip& clip, float from, float to);
    void ApplyTracks();

    /// Most states drive a field or two, or none. Their tracks are held in the animator itself, so that an update of
    /// a crowd's animators reads no memory apart for them; the rest follow in `moreTracks`.
    static constexpr std::size_t kHeldTracks = 2;

    BoundTrack& TrackAt(std::size_t index) {
        return index < kHeldTracks ? heldTracks[index] : moreTracks[index - kHeldTracks];
    }

    int state = 0;
    /// Null until the first update, which enters the default state.
    const Clip* current = nullptr;
    const Clip* requested = nullptr;
    float time = 0;
    /// The state has played out, and its last values are in place.
    bool settled = false;
    PoseClock poseClock;
    std::unique_ptr<FigurePoser> poser;  ///< Made by the first state that moves parts of a figure.
    std::size_t trackCount = 0;          ///< Those of the current state.
    std::array<BoundTrack, kHeldTracks> heldTracks;
    std::vector<BoundTrack> moreTracks;
    /// Last, away from what each update reads: few animations have flags.
    std::set<std::string> raisedFlags;
};

/// Updates every running animator once a frame, and keeps the animations that were read.
class Animators : public System {
public:
    Animators();
    ~Animators() override;

    const AnimationSet& Load(const Node& name);
    void Animate() override;

private:
    std::vector<std::unique_ptr<AnimationSet>> sets;
};

}  // namespace engine
