/*
 * Turns the movements of the mouse and the fingers into hovering, clicks, drags and scrolling.
 * Each update first drops the pointers that are gone, then follows the present ones, and handles
 * the wheel last. A track keeps, from frame to frame, what its pointer is over and which control,
 * listener and list it went down on. While held, the control is offered the drag first; if it
 * declines, the list may take over, and the press is then no longer a click.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets.h"

namespace engine {
namespace {

// Measured in the list's own pixels, not those of the screen.
constexpr float kDragThreshold = 12;
constexpr float kWheelStep = 70;
constexpr float kSpeedSmoothing = 0.4f;
/// Panels come and go under a mouse that lies still, but nobody needs to know in the very frame.
constexpr int kIdleFramesBetweenLooks = 6;

// Goes up through all parents, which is why a listener counts its children as inside. No object
// gives an empty list.
std::vector<Ref<PointerEvents>> ListenersAround(Ref<GameObject> object) {
    std::vector<Ref<PointerEvents>> listeners;
    for (; object; object = object->Parent()) {
        const Ref<PointerEvents> events = object->Get<PointerEvents>();
        if (events && events->IsRunning()) listeners.push_back(events);
    }
    return listeners;
}

/// True when the control takes the drag for itself.
bool DragControl(Control& control, Vec2 screenPoint) {
    const auto placed = Locate(control.Owner());
    return placed && control.Drag(placed->toScreen.Inverse().Point(screenPoint), placed->area);
}

}  // namespace

bool PointerRouter::Update() {
    DropLiftedFingers();
    bool used = false;
    for (const Pointer& pointer : Input::Pointers()) {
        // A new track starts at the pointer's present position, so appearing does not count as
        // moving. A mouse that has not been touched yet therefore hovers over nothing.
        Track& track = tracks.try_emplace(pointer.id, Track{.position = pointer.position}).first->second;
        const bool active = pointer.position != track.position || pointer.held || pointer.wentUp;
        track.hasBeenUsed |= active;
        if (active || (track.hasBeenUsed && Time::FrameCount() % kIdleFramesBetweenLooks == 0)) Follow(track, pointer);
        used |= active;
    }
    TurnWheel();
    return used;
}

void PointerRouter::DropLiftedFingers() {
    const auto isGone = [](const auto& entry) {
        return std::ranges::count(Input::Pointers(), entry.first, &Pointer::id) == 0;
    };
    for (auto& entry : tracks) {
        // Leaving everything sends the exits that are still due; it has to come before the track
        // is erased, which forgets who was entered.
        if (isGone(entry)) Hover(entry.second, nullptr);
    }
    std::erase_if(tracks, isGone);
}

bool PointerRouter::IsPressing(const Control& control) const {
    return std::ranges::any_of(tracks, [&](const auto& entry) {
        // Sliding off the control ends the pressed look but not the press, so sliding back brings
        // it on again.
        return entry.second.control == &control && entry.second.over == &control.Owner();
    });
}

// The order matters: a press reads the object that hovering has just found, and the last movement
// is still dragged before the release. The movement that led up to the press is left out of the
// drag.
void PointerRouter::Follow(Track& track, const Pointer& pointer) {
    const Vec2 moved = pointer.position - std::exchange(track.position, pointer.position);
    Hover(track, Widgets::ObjectAt(pointer.position));
    if (pointer.wentDown) Press(track);
    if (pointer.held) Hold(track, pointer.wentDown ? Vec2() : moved);
    if (pointer.wentUp) Release(track);
}

void PointerRouter::Hover(Track& track, Ref<GameObject> object) {
    track.over = object;
    // Only the differences are told, so moving between two children of one listener is silent. A
    // listener that stops running drops out of the new list and thereby gets its exit.
    const auto before = std::exchange(track.entered, ListenersAround(object));
    for (const Ref<PointerEvents>& events : before) {
        if (events && std::ranges::count(track.entered, events) == 0) events->onExit.Invoke();
    }
    for (const Ref<PointerEvents>& events : track.entered) {
        if (std::ranges::count(before, events) == 0) events->onEnter.Invoke();
    }
}

void PointerRouter::Press(Track& track) {
    if (!track.over) return;
    track.pressedAt = track.position;
    track.scroll = track.over->GetInParents<Scroll>();
    // Stops a list that is still gliding from an earlier fling.
    if (track.scroll) track.scroll->Fling({});

    track.control = track.over->Get<Control>();
    // Returns before the listener is looked at, so a refusing control also keeps `onDown` quiet.
    // The list is already noted, and can still be dragged from here.
    if (track.control && !track.control->TakesPresses()) {
        track.control = nullptr;
        return;
    }
    const Ref<PointerEvents> events = track.over->Get<PointerEvents>();
    if (!events || !events->IsRunning()) return;
    // Has to be asked before this track takes the listener, or it would find itself.
    const bool isFirstFinger = !IsHeld(events);
    track.events = events;
    if (isFirstFinger) events->onDown.Invoke();
}

void PointerRouter::Hold(Track& track, Vec2 moved) {
    // A listener that is hidden or disabled under the finger gets its up now rather than at the
    // release.
    if (track.events && !track.events->IsRunning()) LetGoOfEvents(track);
    if (track.control && !track.control->TakesPresses()) track.control = nullptr;
    if (track.control && DragControl(*track.control, track.position)) return;

    const auto view = track.scroll ? Locate(track.scroll->Owner()) : std::nullopt;
    if (!view) return;
    const Affine toView = view->toScreen.Inverse();
    if (!track.scrolling) {
        // Counts from where the press began, so the first shift makes up for the distance held
        // back. At a scale of 1, moves of 5 and then 9 scroll the list by 14 at once.
        moved = track.position - track.pressedAt;
        if (toView.Direction(moved).Length() < kDragThreshold || !track.scroll->Overflows()) return;
        track.scrolling = true;
        track.control = nullptr;  // A drag through a list is no click on the entry that it began on.
    }
    const Vec2 shift = toView.Direction(moved);
    track.scroll->MoveBy(shift);
    // Each frame moves the speed 40 percent of the way to the latest one, so a single jerky frame
    // does not decide the fling. From rest, a steady 100 gives 40, then 64. A frame in which no
    // time passed is left out, as it would divide by zero.
    if (Time::RealDelta() > 0) track.scrollSpeed = Lerp(track.scrollSpeed, shift / Time::RealDelta(), kSpeedSmoothing);
}

void PointerRouter::Release(Track& track) {
    if (track.scrolling && track.scroll) track.scroll->Fling(track.scrollSpeed);
    track.scroll = nullptr;
    track.scrolling = false;
    track.scrollSpeed = {};

    LetGoOfEvents(track);
    const Ref<Control> control = std::exchange(track.control, nullptr);
    // Lifting the pointer elsewhere is no click, nor is it one if the control has stopped taking
    // presses. The track is cleared beforehand, so handlers no longer find the control pressed by
    // this pointer.
    if (control && control->TakesPresses() && track.over == &control->Owner()) control->Activate();
}

void PointerRouter::LetGoOfEvents(Track& track) {
    // Cleared first, so that the check sees only the other fingers and the last one to lift sends
    // the up.
    const Ref<PointerEvents> events = std::exchange(track.events, nullptr);
    if (events && !IsHeld(events)) events->onUp.Invoke();
}

bool PointerRouter::IsHeld(Ref<PointerEvents> events) const {
    return std::ranges::any_of(tracks, [&](const auto& entry) { return entry.second.events == events; });
}

void PointerRouter::TurnWheel() const {
    const Vec2 notches = Input::Wheel();
    const Ref<GameObject> under = notches != Vec2() ? Widgets::ObjectAt(Input::MousePosition()) : nullptr;
    const Ref<Scroll> scroll = under ? under->GetInParents<Scroll>() : nullptr;
    if (!scroll) return;
    // Most mice have one wheel, and it should move a map that only scrolls sideways too.
    const Vec2 before = scroll->content->Owner().LocalPosition();
    scroll->MoveBy(notches * -kWheelStep);
    // An unchanged position shows that the list could not move that way. One notch then moves it
    // by 70 sideways instead.
    if (scroll->content->Owner().LocalPosition() == before) scroll->MoveBy({notches.y * kWheelStep, 0});
}

}  // namespace engine
