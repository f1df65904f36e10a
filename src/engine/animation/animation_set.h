#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/type_info.h"

namespace engine {

/// One number of one part of a figure, over time.
struct PoseChannel {
    enum class Kind { Angle, X, Y, ScaleX, ScaleY, Alpha };

    std::string part;
    Kind kind;
    Keyframes<float> keys;
};

/// A described field over time. Numbers, vectors and colours blend; anything else switches at its keys.
struct Track {
    struct Switch {
        float time;
        Node value;
    };

    /// The object's name as seen from the animator's.
    std::string path;
    const TypeInfo* type;
    const Field* field;
    std::variant<std::vector<Switch>, Keyframes<float>, Keyframes<Vec2>, Keyframes<Color>> keys;
    Node source;
};

struct ClipEvent {
    float time;
    std::string method;
    std::vector<Node> arguments;
    Node source;
};

/// What an animator does while it is in one state.
struct Clip {
    std::string name;
    float length = 0;
    bool loops = false;
    /// Seconds over which a figure eases from wherever it was into this clip's poses.
    float blend = 0;
    const Clip* next = nullptr;
    std::vector<PoseChannel> channels;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<ClipEvent> events;
};

struct Transition {
    std::optional<int> state;
    std::string flag;
    bool flagValue = true;
    /// Waits until the current clip has played once.
    bool atEnd = false;
    /// Empty for any state but `to`.
    std::vector<const Clip*> from;
    const Clip* to = nullptr;
};

/// One file under animations/, with all that it extends. Clips point at each other, so it stays where it was made.
struct AnimationSet {
    explicit AnimationSet(const Node& fileName);
    AnimationSet(const AnimationSet&) = delete;

    const Clip* Find(std::string_view stateName) const;

    std::string name;
    std::vector<Clip> clips;
    const Clip* defaultClip = nullptr;
    /// The first that applies is taken.
    std::vector<Transition> transitions;
};

}  // namespace engine
