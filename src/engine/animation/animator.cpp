/*
 * Steps each running animator once a frame through the clips of its animation. `Animate` hands
 * `Update` the frame time scaled by the speed; `Update` enters a clip that `ChooseNext` picked or
 * advances the current one, then moves the pose clock and writes the tracks. Entering looks up the
 * track targets once, for later updates to reuse. Events and field writes can run game code that
 * resets `current`, so the steps after them check it again.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/animation_set.h"
#include "engine/animation/figure_poser.h"
#include "engine/core/describe.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// Sums of frame times fall a hair short of round numbers, which would make events and ends a frame late.
constexpr float kTimeTolerance = 1e-4f;
// `SendEvents` leaves out its lower bound, so an event at 0 needs a bound below 0.
constexpr float kBeforeStart = -1;

// Null when the object or the component on it is missing: `Validate` reports that, and
// `ApplyTracks` skips the track.
Object* FindTrackTarget(const Track& track, GameObject& origin) {
    const Ref<GameObject> object = origin.FindNearest(track.path);
    if (!object || track.type == &TypeOf<GameObject>()) return object.Get();
    return object->Get(*track.type).Get();
}

/// The components with that method, on the nearest object from `origin` upwards that has any.
std::vector<Component*> FindReceivers(const std::string& method, GameObject& origin) {
    std::vector<Component*> receivers;
    for (Ref<GameObject> object = origin; object && receivers.empty(); object = object->Parent()) {
        for (Component* component : object->Components()) {
            if (component->Description().FindMethod(method)) receivers.push_back(component);
        }
    }
    return receivers;
}

}  // namespace

DESCRIBE(Animator, ORDER(-100), FIELDS(animation, speed), PROPERTY(State, State, SetState), STATE(CurrentState),
         METHODS(Play, SetState, SetBool));

Animation Animation::FromContent(const Node& node) {
    Animation animation;
    animation.set = &SystemOf<Animators>().Load(node);
    return animation;
}

std::string Animation::Name() const {
    return set ? set->name : "";
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Play(const std::string& stateName) {
    if (!HasState(stateName)) return Log::Error("The animator of '{}' has no state '{}'", Owner().Path(), stateName);
    requested = animation.set->Find(stateName);
}

bool Animator::IsPlaying(std::string_view stateName) const {
    return Current() && Current()->name == stateName;
}

bool Animator::HasState(std::string_view stateName) const {
    return animation && animation.set->Find(stateName);
}

std::string Animator::CurrentState() const {
    return Current() ? Current()->name : "";
}

float Animator::NormalizedTime() const {
    // The time is not wrapped, so a looping state of 2 seconds gives 2.5 after 5. A state without
    // length counts as over.
    return !current ? 0 : current->length > 0 ? time / current->length : 1;
}

void Animator::SetBool(const std::string& flag, bool value) {
    if (value) {
        raisedFlags.insert(flag);
    } else {
        raisedFlags.erase(flag);
    }
}

void Animator::Validate() const {
    if (!animation) return;
    for (const Clip& clip : animation.set->clips) {
        for (const Track& track : clip.tracks) {
            if (FindTrackTarget(track, Owner())) continue;
            track.source.Fail(fmt::format("'{}' has no {} at '{}'", Owner().Path(), track.type->name, track.path));
        }
        for (const ClipEvent& event : clip.events) {
            if (!FindReceivers(event.method, Owner()).empty()) continue;
            event.source.Fail(fmt::format("nothing on '{}' has the method '{}'", Owner().Path(), event.method));
        }
    }
}

void Animator::OnDisable() {
    if (Owner().IsActive()) return;  // Only switched off: it goes on from here later.
    current = requested = nullptr;
    state = 0;
    raisedFlags.clear();
}

const Clip* Animator::Current() const {
    return current || !animation ? current : animation.set->defaultClip;
}

void Animator::Update(float seconds) {
    if (!animation) return;
    if (const Clip* next = ChooseNext()) {
        Enter(*next);
    } else if (current && !settled && seconds > 0) {
        Advance(seconds);
    } else {
        return;
    }
    if (!current) return;  // An event deactivated the object.
    if (poser) {
        poseClock.time = current->loops ? Repeat(time, current->length) : time;
        poseClock.sinceBegin += seconds;
        // A crowd's figures are mostly off screen, and have not yet asked for the last pose.
        if (!poseClock.IsIdle()) poser->Pose();
    }
    // Worked out before the tracks are written, since a write may clear `current`. A settled state
    // skips further updates until a request or a transition picks another.
    settled = !current->loops && !current->next && time >= current->length && !poseClock.isEasingIn;
    ApplyTracks();
}

bool Animator::Allows(const Transition& transition) const {
    if (transition.state && *transition.state != state) return false;
    if (!transition.flag.empty() && raisedFlags.contains(transition.flag) != transition.flagValue) return false;
    // A looping state's time keeps growing, so this holds from the end of its first pass onwards.
    if (transition.atEnd && time + kTimeTolerance < current->length) return false;
    // Without a list any state will do but the target, which would otherwise restart at every
    // update.
    return transition.from.empty() ? current != transition.to : std::ranges::count(transition.from, current) > 0;
}

const Clip* Animator::ChooseNext() {
    // A request goes ahead of everything, even at speed 0, and is used up here.
    if (requested) return std::exchange(requested, nullptr);
    if (!current) return animation.set->defaultClip;
    if (speed <= 0) return nullptr;
    for (const Transition& transition : animation.set->transitions) {
        if (Allows(transition)) return transition.to;
    }
    return nullptr;
}

void Animator::Enter(const Clip& clip) {
    // Most animators on a crowd only drive a field or two, and never need a poser.
    if (!poser && !clip.channels.empty()) poser = std::make_unique<FigurePoser>(poseClock);
    // `current` is still the state being left: after a reset there is none, and nothing to ease
    // from.
    if (poser) poser->Begin(clip, Owner(), current && speed > 0);
    current = &clip;
    time = 0;
    trackCount = 0;
    moreTracks.clear();
    for (const Track& track : clip.tracks) {
        const BoundTrack bound{FindTrackTarget(track, Owner())};
        if (trackCount < kHeldTracks) {
            heldTracks[trackCount] = bound;
        } else {
            moreTracks.push_back(bound);
        }
        ++trackCount;
    }
    // Last, as the handlers may reset the animator. This covers events at 0, which the first
    // `Advance` from 0 then skips.
    SendEvents(clip, kBeforeStart, 0);
}

void Animator::Advance(float seconds) {
    const Clip& clip = *current;
    const float from = clip.loops ? Repeat(time, clip.length) : time;
    const float to = from + seconds;
    time += seconds;
    SendEvents(clip, from, to);
    // The part past the end belongs to the next pass. With a length of 1, going from 0.9 to 1.1
    // sends what lies after 0.9, then what lies from 0 to 0.1.
    if (clip.loops && to >= clip.length) SendEvents(clip, kBeforeStart, Repeat(to, clip.length));

    if (current != &clip || !clip.next || time + kTimeTolerance < clip.length) return;
    ApplyTracks();  // Fields that the next state leaves alone keep this one's last values.
    // The next state starts at 0: what the frame ran past the end is dropped.
    if (current == &clip) Enter(*clip.next);
}

// Sends the events after `from` and up to `to`. Both bounds shift by the same tolerance, so an
// event at 0.5 goes out in the step that ends at 0.49995 and not again in the one that starts
// there.
void Animator::SendEvents(const Clip& clip, float from, float to) {
    for (const ClipEvent& event : clip.events) {
        if (current != &clip || event.time <= from + kTimeTolerance || event.time > to + kTimeTolerance) continue;
        for (Component* receiver : FindReceivers(event.method, Owner())) {
            const Method& method = *receiver->Description().FindMethod(event.method);
            receiver->Guarded([&] { method.call(receiver, event.arguments, &Owner()); });
        }
    }
}

void Animator::ApplyTracks() {
    const Clip& clip = *current;
    const float clipTime = (clip.loops ? Repeat(time, clip.length) : time) + kTimeTolerance;
    for (std::size_t i = 0; i < trackCount && current == &clip; ++i) {
        const Track& track = clip.tracks[i];
        BoundTrack& bound = TrackAt(i);
        Object* target = bound.target.Get();
        if (!target) continue;
        std::visit(
            [&]<class Keys>(const Keys& keys) {
                if constexpr (std::same_as<Keys, std::vector<Track::Switch>>) {
                    // The last key already due: with keys at 0, 0.5 and 1, a time of 0.6 gives 1,
                    // and a time before the first key gives -1.
                    const auto due = std::ranges::upper_bound(keys, clipTime, {}, &Track::Switch::time);
                    const int key = static_cast<int>(due - keys.begin()) - 1;
                    // A switch is written only when its key changes, so a value that the game sets
                    // in between stays. Reaching -1 after a wrap is remembered too, which lets the
                    // first key apply again.
                    if (std::exchange(bound.appliedKey, key) == key || key < 0) return;
                    track.field->Read(target, keys[key].value, &Owner());
                } else {
                    track.field->Set(target, keys.Evaluate(clipTime));
                }
            },
            track.keys);
    }
}

Animators::Animators() = default;
Animators::~Animators() = default;

const AnimationSet& Animators::Load(const Node& name) {
    const auto found = std::ranges::find_if(sets, [&](const auto& set) { return set->name == name.AsString(); });
    // Held by pointer, so that growing the list does not move sets that `Animation` and `Animator`
    // point into.
    return found != sets.end() ? **found : *sets.emplace_back(std::make_unique<AnimationSet>(name));
}

void Animators::Animate() {
    // The untyped search, since a typed list would be one more pass over a thousand animators on a crowded level.
    for (const Ref<Component>& found : FindAll(TypeOf<Animator>())) {
        Animator* animator = static_cast<Animator*>(found.Get());
        // Asked at each one's turn, since an event sent by an earlier animator may have disabled
        // or destroyed it.
        if (animator && animator->IsRunning()) {
            animator->Guarded([&] { animator->Update(Time::Delta() * animator->speed); });
        }
    }
}

}  // namespace engine
