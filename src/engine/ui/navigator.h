#pragma once

#include <vector>

#include "engine/ui/controls.h"

namespace engine {

/// Moves a focus over the controls that no panel covers, by the arrow keys or the pad, and works the one that has it.
/// The first key only shows the focus, so a jump that comes a moment too late does not answer the panel that
/// has just opened.
class Navigator {
public:
    void Update();
    /// Hides the focus until the keys are used again.
    void Rest();

    Ref<Control> Focused() const { return focus; }
    bool IsPressing(const Control& control) const { return pressed == &control; }

private:
    struct Candidate {
        Ref<Control> control;
        Rect area;  ///< On the screen.
    };

    static std::vector<Candidate> Reachable();
    /// The direction that is due in this frame: once when it is pressed, and again and again when it is held.
    Vec2 TakeStep();
    Ref<Control> StartingPoint(const std::vector<Candidate>& candidates) const;
    void Step(Vec2 direction, const Rect& from, const std::vector<Candidate>& candidates);
    void SetFocus(Ref<Control> control);

    Ref<Control> focus;
    Ref<Control> pressed;
    /// The latest last, so that closing a panel returns to the button that opened it.
    std::vector<Ref<Control>> history;
    /// Until this real time a panel that opens is given the focus without a key being pressed.
    double awakeUntil = 0;
    Vec2 heldDirection;
    double nextRepeat = 0;
};

}  // namespace engine
