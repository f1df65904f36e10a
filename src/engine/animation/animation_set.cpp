/*
 * Turns animation files into linked clips and transitions, in two stages. Definition::Overlay
 * first merges a file over those it extends, still as raw nodes. ReadClip then looks up each key
 * through Definition::Key, which follows "like" from state to state, and converts it to typed
 * keyframes, events and tracks. Errors go to Fail on the node at fault, and the code after such a
 * call counts on it not returning.
 */
#include "engine/animation/animation_set.h"

#include <algorithm>
#include <map>
#include <sstream>

#include <fmt/core.h>

#include "engine/content/library.h"
#include "engine/core/game_object.h"
#include "engine/render/picture.h"

namespace engine {
namespace {

constexpr float kDefaultBlend = 0.08f;
constexpr int kLongestChain = 16;

using Kind = PoseChannel::Kind;

/// A state's keys (length, poses, events and so on), each of which an override replaces whole.
using StateKeys = std::map<std::string, Node>;

/// A file with its bases merged in.
struct Definition {
    std::map<std::string, StateKeys> states;
    Node defaultState;
    std::vector<Node> transitions;

    void Overlay(const Node& fileName, int depth = 0) {
        // Depth stands in for a record of visited files: a circle is caught once it nests deeper
        // than 16, and so is an honest chain of that length.
        if (depth > kLongestChain) fileName.Fail("this animation extends itself");
        const Node file = Library::Current().Load("animations", fileName);
        file.AllowOnly({"extends", "default", "states", "transitions"});
        const Node bases = file["extends"];
        // Bases go in first, so a later base overrides an earlier one and the file's own states
        // override them all.
        for (const Node& base : bases.Items()) Overlay(base, depth + 1);

        const Node ownStates = file["states"];
        for (const auto& [name, state] : ownStates.Entries()) {
            state.AllowOnly({"like", "length", "loop", "next", "blend", "poses", "events", "tracks"});
            // A state that names a model starts afresh. Keys left from a base file would otherwise
            // hide those of the model, as Key prefers a state's own.
            if (state["like"]) states[name].clear();
            StateKeys& keys = states[name];
            for (const auto& [key, value] : state.Entries()) keys[key] = value;
        }
        if (file["default"]) defaultState = file["default"];
        const Node own = file["transitions"];
        // The first transition that applies is taken, so a file's own go in front of those it
        // inherits, in their written order.
        transitions.insert(transitions.begin(), own.Items().begin(), own.Items().end());
    }

    /// A state's key, and the factor by which its times are stretched if it comes from the state that this is like.
    std::pair<Node, float> Key(const std::string& stateName, const std::string& key, int depth = 0) const {
        const StateKeys& keys = states.at(stateName);
        if (keys.contains(key)) return {keys.at(key), 1};
        if (!keys.contains("like")) return {Node(), 1};

        const Node& like = keys.at("like");
        if (!states.contains(like.AsString()) || depth > kLongestChain) like.Fail("no such state to be like");
        auto [value, stretch] = Key(like.AsString(), key, depth + 1);
        // Times borrowed from a model are scaled to this state's length. If the model lasts 2
        // seconds and this state 1, a pose at 1.5 lands at 0.75. Factors multiply along the chain:
        // lengths of 4, 2 and 1 give 0.5 * 0.5 = 0.25. A model without a positive length leaves
        // the times alone.
        if (keys.contains("length")) {
            const Node modelLength = Key(like.AsString(), "length", depth + 1).first;
            if (modelLength && modelLength.AsFloat() > 0)
                stretch *= keys.at("length").AsFloat() / modelLength.AsFloat();
        }
        return {value, stretch};
    }
};

/// Joins a loop's last key to its first.
template <class Value>
void WrapAround(Keyframes<Value>& keys, const Clip& clip) {
    if (!clip.loops || keys.Keys().empty()) return;
    // Both keys are copied before either is added, since adding changes the list. In a loop of
    // length 1 with keys at 0.2 and 0.8, copies go to 1.2 and -0.2, so values blend across the
    // seam. Keys at 0 and 1 already meet, and nothing is added.
    auto first = keys.Keys().front();
    auto last = keys.Keys().back();
    first.time += clip.length;
    last.time -= clip.length;
    if (first.time > keys.Keys().back().time) keys.Add(first);
    if (last.time < keys.Keys().front().time) keys.Add(last);
}

void AddPoseKey(Clip& clip, const std::string& part, Kind kind, const Keyframes<float>::Key& key) {
    const auto found = std::ranges::find_if(
        clip.channels, [&](const PoseChannel& channel) { return channel.part == part && channel.kind == kind; });
    (found != clip.channels.end() ? *found : clip.channels.emplace_back(PoseChannel{part, kind})).keys.Add(key);
}

void ReadPartPose(Clip& clip, const Node::Entry& part, float time, Ease ease) {
    const auto add = [&](Kind kind, const Node& value, float unit = 1) {
        // An absent value adds no key, so a pose may set just some of a part's channels without
        // resetting the others.
        if (value) AddPoseKey(clip, part.key, kind, {time, value.AsFloat() / unit, ease});
    };
    const Node& pose = part.value;
    // A bare number in place of a map is short for the angle.
    if (pose.IsScalar()) return add(Kind::Angle, pose);
    pose.AllowOnly({"angle", "x", "y", "scale", "scaleX", "scaleY", "alpha"});
    add(Kind::Angle, pose["angle"]);
    add(Kind::X, pose["x"], Picture::kSvgUnitsPerUnit);
    add(Kind::Y, pose["y"], Picture::kSvgUnitsPerUnit);
    add(Kind::ScaleX, Merge(pose["scale"], pose["scaleX"]));
    add(Kind::ScaleY, Merge(pose["scale"], pose["scaleY"]));
    add(Kind::Alpha, pose["alpha"]);
}

void ReadPoses(Clip& clip, const Node& poses, float stretch) {
    ForEachKey(poses, [&](float time, const Node& pose, Ease) {
        for (const Node::Entry& part : pose.Entries()) {
            // The ease stands among the part names and holds for all parts of its pose, so it must
            // not be read as a part itself.
            if (part.key != "ease") ReadPartPose(clip, part, time * stretch, ReadEase(pose["ease"]));
        }
    });
    // This has to wait until all poses are in, as the first and last keys are not known earlier.
    // It also needs the clip's length and loop flag.
    for (PoseChannel& channel : clip.channels) WrapAround(channel.keys, clip);
}

void ReadEvents(Clip& clip, const Node& events, float stretch) {
    ForEachKey(events, [&](float time, const Node& calls, Ease) {
        for (const Node& call : calls.Items()) {
            ClipEvent& event = clip.events.emplace_back(ClipEvent{.time = time * stretch, .source = call});
            if (event.time > clip.length && !Approximately(event.time, clip.length)) call.Fail("this is after the end");
            // Stretching can leave an event a rounding error past the end. Such a one is pulled
            // back to the end, while the check above rejects those that are truly late.
            event.time = std::min(event.time, clip.length);
            std::istringstream words(call.AsString());
            // The first word is the method and the rest are its arguments: "Turn 2 left" calls
            // Turn with 2 and left.
            words >> event.method;
            for (std::string word; words >> word;) event.arguments.push_back(Node::Scalar(word, call.Where()));
        }
    });
    // The sort is stable, so events at the same time keep the order in which they were read.
    std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
}

template <class Value>
Keyframes<Value> ReadBlendedKeys(const Clip& clip, const Node& node, float stretch, Value (Node::*read)() const) {
    Keyframes<Value> keys;
    ForEachKey(node, [&](float time, const Node& value, Ease ease) {
        keys.Add({time * stretch, (value.*read)(), ease});
    });
    WrapAround(keys, clip);
    return keys;
}

std::vector<Track::Switch> ReadSwitches(const Node& node, float stretch) {
    std::vector<Track::Switch> switches;
    ForEachKey(node, [&](float time, const Node& value, Ease) { switches.push_back({time * stretch, value}); });
    std::ranges::stable_sort(switches, {}, &Track::Switch::time);
    return switches;
}

/// The key is "[Path:][Type.]field".
Track ReadTrack(const Clip& clip, const std::string& key, const Node& node, float stretch) {
    // In "Hand:Lamp.glow" the path is Hand, the type Lamp and the field glow. A plain "glow" means
    // that field of GameObject on the animator's own object, with "." as path.
    const std::size_t colon = key.find(':');
    const std::string member = colon == std::string::npos ? key : key.substr(colon + 1);
    const std::size_t dot = member.find('.');

    Track track{.path = colon == std::string::npos ? "." : key.substr(0, colon), .source = node};
    track.type = dot == std::string::npos ? &TypeOf<GameObject>() : TypeInfo::Find(member.substr(0, dot));
    const std::string fieldName = dot == std::string::npos ? member : member.substr(dot + 1);
    track.field = track.type ? track.type->FindField(fieldName) : nullptr;
    // An unknown type ends up here as well, because it leaves the field null.
    if (!track.field) node.Fail(fmt::format("unknown field '{}'", member));

    if (track.field->Holds<float>()) {
        track.keys = ReadBlendedKeys(clip, node, stretch, &Node::AsFloat);
    } else if (track.field->Holds<Vec2>()) {
        track.keys = ReadBlendedKeys(clip, node, stretch, &Node::AsVec2);
    } else if (track.field->Holds<Color>()) {
        track.keys = ReadBlendedKeys(clip, node, stretch, &Node::AsColor);
    } else {
        // Switches do not blend, so they need no copies of keys around a loop's seam.
        track.keys = ReadSwitches(node, stretch);
    }
    return track;
}

const Clip& Require(const AnimationSet& set, const Node& stateName) {
    const Clip* clip = set.Find(stateName.AsString());
    if (!clip) stateName.Fail(fmt::format("'{}' has no state '{}'", set.name, stateName.AsString()));
    return *clip;
}

void ReadClip(Clip& clip, const Definition& definition, const AnimationSet& set) {
    const auto key = [&](const std::string& name) { return definition.Key(clip.name, name); };
    if (const Node length = key("length").first) clip.length = length.AsFloat();
    // A null "next" in a state's own keys still counts as present in Key, so it cancels one
    // inherited from a model.
    if (const Node next = key("next").first; !next.IsNull()) clip.next = &Require(set, next);
    // Length and next must be read before this: a clip with no length or with a successor does not
    // loop, whatever the file says.
    if (const Node loop = key("loop").first) clip.loops = loop.AsBool() && clip.length > 0 && !clip.next;
    const Node blend = key("blend").first;
    clip.blend = blend ? blend.AsFloat() : kDefaultBlend;

    // Poses, events and tracks each bring their own factor, since one may be the state's own and
    // another borrowed from a model of a different length.
    const auto [poses, poseStretch] = key("poses");
    ReadPoses(clip, poses, poseStretch);
    const auto [events, eventStretch] = key("events");
    ReadEvents(clip, events, eventStretch);
    const auto [tracks, trackStretch] = key("tracks");
    for (const auto& [name, keys] : tracks.Entries()) clip.tracks.push_back(ReadTrack(clip, name, keys, trackStretch));
}

Transition ReadTransition(const Node& node, const AnimationSet& set) {
    node.AllowOnly({"state", "flag", "is", "atEnd", "from", "to"});
    if (!node["to"]) node.Fail("a transition needs 'to'");
    Transition transition{.to = &Require(set, node["to"])};
    if (node["state"]) transition.state = node["state"].AsInt();
    if (node["flag"]) transition.flag = node["flag"].AsString();
    if (node["is"]) transition.flagValue = node["is"].AsBool();
    if (node["atEnd"]) transition.atEnd = node["atEnd"].AsBool();
    const Node from = node["from"];
    for (const Node& stateName : from.Items()) transition.from.push_back(&Require(set, stateName));
    return transition;
}

}  // namespace

AnimationSet::AnimationSet(const Node& fileName) : name(fileName.AsString()) {
    Definition definition;
    definition.Overlay(fileName);
    // All clips must exist before any is read, because next, from and to are pointers into this
    // vector. Adding a clip later could move the others and leave those pointers dangling.
    for (const auto& [stateName, keys] : definition.states) clips.push_back({.name = stateName});
    for (Clip& clip : clips) ReadClip(clip, definition, *this);
    for (const Node& transition : definition.transitions) transitions.push_back(ReadTransition(transition, *this));

    if (definition.defaultState) {
        defaultClip = &Require(*this, definition.defaultState);
    } else if (clips.size() == 1) {
        // A lone clip needs no mention as default. With several clips and none named, defaultClip
        // stays null.
        defaultClip = &clips.front();
    }
}

const Clip* AnimationSet::Find(std::string_view stateName) const {
    const auto found = std::ranges::find(clips, stateName, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

}  // namespace engine
