#pragma once

#include <map>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/scroll.h"

namespace engine {

struct Pointer;

/// Follows the mouse and each finger from widget to widget, and turns what they do into presses, drags and clicks.
class PointerRouter {
public:
    /// True when a pointer was moved or pressed in this frame.
    bool Update();

    Ref<GameObject> Hovered() const { return tracks.empty() ? nullptr : tracks.begin()->second.over; }
    bool IsPressing(const Control& control) const;

private:
    struct Track {
        Vec2 position;
        bool hasBeenUsed = false;
        Vec2 pressedAt;
        Ref<GameObject> over;
        std::vector<Ref<PointerEvents>> entered;
        // What the press that is under way began on.
        Ref<Control> control;
        Ref<PointerEvents> events;
        Ref<Scroll> scroll;
        bool scrolling = false;
        Vec2 scrollSpeed;
    };

    void DropLiftedFingers();
    void Follow(Track& track, const Pointer& pointer);
    void Hover(Track& track, Ref<GameObject> object);
    void Press(Track& track);
    void Hold(Track& track, Vec2 moved);
    void Release(Track& track);
    void LetGoOfEvents(Track& track);
    bool IsHeld(Ref<PointerEvents> events) const;
    void TurnWheel() const;

    std::map<int, Track> tracks;  ///< By the pointer's id.
};

}  // namespace engine
