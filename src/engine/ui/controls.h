#pragma once

#include "engine/audio/sound.h"
#include "engine/core/event.h"
#include "engine/render/picture.h"
#include "engine/ui/widget.h"

namespace engine {

/// What the player works with the pointer, the keys or the pad. One that is not `interactable` looks greyed out;
/// one that is not enabled looks as ever. Neither takes a press.
class Control : public Widget {
public:
    enum class Look { Rest, Hover, Pressed, Disabled };

    /// For the sounds of all controls; the game's mixer sets it.
    static inline float soundVolume = 1;

    bool interactable = true;
    /// Whether the keys and the pad can reach it. Off for what stays on screen during play.
    bool navigable = true;
    /// Where the keys start when its panel comes to the front.
    bool firstFocus = false;
    Picture focusRing;
    Sound sound;  ///< Heard when the player works it.

    bool TakesPresses() const { return interactable && IsRunning(); }
    Look CurrentLook() const;

    /// A click on it, or Enter while it has the focus.
    virtual void Activate() {}
    /// A pointer that went down on it is now at `point`; both that and its box are in its own pixels. False lets the
    /// list that it is in scroll instead.
    virtual bool Drag(Vec2 /*point*/, const Rect& /*box*/) { return false; }
    /// An arrow key while it has the focus. False lets the focus move on.
    virtual bool Nudge(Vec2 /*direction*/) { return false; }

    void Draw(Painter& painter, const Placed& placed) override;
    Color Tint() const override;
    bool StopsPointer() const override { return true; }

protected:
    void PlaySound() const;
};

class Button : public Control {
public:
    Event onClick;
    // Each stands in for the picture of the object's `Image`.
    Picture hoverPicture;
    Picture pressedPicture;
    Picture disabledPicture;

    /// Runs the handlers as a click would, if it takes presses.
    void Click();
    /// Empty when the image's own picture applies.
    Picture CurrentPicture() const;

    void Activate() override;
};

/// A value from 0 to 1.
class Slider : public Control {
public:
    Event onChange;  ///< Is given the value.
    Picture track;
    Picture bar;  ///< Over the track, up to the knob.
    Color barColor;
    Picture knob;

    float Value() const { return value; }
    /// Fires `onChange` if that is a change.
    void SetValue(float amount);
    /// As content sets it: nobody is told unless the slider is running.
    void Preset(float amount);

    bool Drag(Vec2 point, const Rect& box) override;
    bool Nudge(Vec2 direction) override;
    void Draw(Painter& painter, const Placed& placed) override;

private:
    /// The track, which is short enough for the knob to stay inside the box.
    Rect GrooveIn(const Rect& box) const;

    float value = 0;
};

/// A tick box at the left end of its box; the rest is for a label, and takes clicks too.
class Toggle : public Control {
public:
    Event onChange;  ///< Is given the state.
    Picture frame;
    Picture tick;

    bool IsOn() const { return on; }
    /// Fires `onChange` if that is a change.
    void SetOn(bool state);
    /// As content sets it: nobody is told unless the toggle is running.
    void Preset(bool state);

    void Activate() override;
    void Draw(Painter& painter, const Placed& placed) override;

private:
    bool on = false;
};

/// Tells what the mouse and the fingers do over its box, for buttons that are held rather than clicked.
/// Every down is followed by its up and every enter by its exit, even if the object has been hidden meanwhile.
class PointerEvents : public Widget {
public:
    Event onDown;   ///< Not while a control on the same object refuses presses.
    Event onUp;     ///< When the last finger that went down here lifts, wherever it is by then.
    Event onEnter;  ///< The children count as inside.
    Event onExit;

    bool StopsPointer() const override { return true; }
};

}  // namespace engine
