/*
 * Gives buttons, sliders and toggles their state, their look and their reactions to input. The
 * look is worked out from Widgets whenever it is asked for, so tints, pictures and handles follow
 * pointer and focus without being told. Input ends in Click, SetValue or SetOn, and the latter two
 * raise onChange only when the stored value really changes.
 */
#include "engine/ui/controls.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/describe.h"
#include "engine/render/painter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets.h"

namespace engine {
namespace {

constexpr Color kPressedTint{0.85f, 0.85f, 0.85f};
constexpr Color kDisabledTint{0.72f, 0.72f, 0.76f};
constexpr Vec2 kFocusRingReach{8, 8};
constexpr float kHoverGrowth = 1.12f;
constexpr float kSliderStep = 0.05f;

Vec2 PixelSize(const Picture& picture) {
    // Picture bounds are in world units, so a knob 0.32 wide is drawn 32 canvas pixels wide.
    return picture.Bounds().Size() * Canvas::kPixelsPerUnit;
}

/// A knob or tick box, which swells under the pointer.
void DrawHandle(Painter& painter, const Picture& picture, Vec2 center, Control::Look look, Color tint) {
    const float growth = look == Control::Look::Hover ? kHoverGrowth : 1;
    DrawPanel(painter, picture, Rect::Around(center, PixelSize(picture) * growth), tint);
}

}  // namespace

// The first match wins: disabled hides everything else, and a press hides hover. Focus and hover
// share one look, so keyboard and pointer users see the same response.
Control::Look Control::CurrentLook() const {
    if (!interactable) return Look::Disabled;
    if (!IsRunning()) return Look::Rest;
    if (Widgets::IsPressed(*this)) return Look::Pressed;
    return Widgets::Focused() == this || Widgets::Hovered() == &Owner() ? Look::Hover : Look::Rest;
}

Color Control::Tint() const {
    const Look look = CurrentLook();
    return look == Look::Disabled ? kDisabledTint : look == Look::Pressed ? kPressedTint : kWhite;
}

// Slider and Toggle call this before their own drawing, so the ring lies behind their parts.
void Control::Draw(Painter& painter, const Placed& placed) {
    if (Widgets::Focused() != this) return;
    const Rect ring{placed.area.min - kFocusRingReach, placed.area.max + kFocusRingReach};
    DrawPanel(painter, focusRing, ring, placed.tint);
}

void Control::PlaySound() const {
    if (!sound || !currentSystem<Audio>) return;
    // The click has to outlast the panel that it closes and the scene that it leaves.
    const Ref<GameObject> speaker = GameObject::Create("ControlSound");
    speaker->KeepAcrossScenes();
    speaker->Add<AudioSource>()->PlayOnce(sound, soundVolume);
    // The speaker belongs to no panel or scene, so it is told here to go when the sound has run
    // its length.
    speaker->Destroy(sound.Length());
}

void Button::Click() {
    if (TakesPresses()) onClick.Invoke();
}

void Button::Activate() {
    // Sounds first, because a handler of onClick may close the panel that holds this button. Click
    // on its own is silent.
    PlaySound();
    Click();
}

Picture Button::CurrentPicture() const {
    switch (CurrentLook()) {
        case Look::Hover: return hoverPicture;
        case Look::Pressed: return pressedPicture;
        case Look::Disabled: return disabledPicture;
        case Look::Rest: break;
    }
    return {};
}

void Slider::SetValue(float amount) {
    // The comparison is false for NaN, which therefore becomes 0. Stored as it is, NaN would
    // differ from itself and raise onChange on every call.
    const float clamped = amount > 0 ? Clamp01(amount) : 0;
    // The new value is stored before the handlers run, so they read it from the slider, and one
    // that sets the same value again does not loop.
    if (std::exchange(value, clamped) != clamped) onChange.Invoke(clamped);
}

void Slider::Preset(float amount) {
    // Before the slider runs, a value is stored without raising onChange; afterwards it is a
    // change like any other.
    if (IsRunning()) return SetValue(amount);
    value = Clamp01(amount);
}

Rect Slider::GrooveIn(const Rect& box) const {
    // Shorter than the box by one knob, so the knob stays inside at both ends: a box 200 wide with
    // a knob of 32 has a groove of 168, 16 in from each side.
    return Rect::Around(box.Center(), {box.Size().x - PixelSize(knob).x, PixelSize(track).y});
}

bool Slider::Drag(Vec2 point, const Rect& box) {
    const Rect groove = GrooveIn(box);
    // A point beyond either end of the groove is clamped by SetValue, so a drag may leave the box.
    SetValue(InverseLerp(groove.min.x, groove.max.x, point.x));
    return true;
}

bool Slider::Nudge(Vec2 direction) {
    if (direction.x == 0) return false;
    // Rounds to a whole step before moving: 0.52 is step 10.4, so 10, and one to the right gives
    // 11 steps, 0.55. At an end the value stays put but the sound still plays.
    SetValue((std::round(value / kSliderStep) + direction.x) * kSliderStep);
    PlaySound();
    return true;
}

void Slider::Draw(Painter& painter, const Placed& placed) {
    const Rect groove = GrooveIn(placed.area);
    const Vec2 handle{Lerp(groove.min.x, groove.max.x, value), groove.Center().y};
    constexpr Vec2 kRim{3, 3};
    Control::Draw(painter, placed);
    DrawPanel(painter, track, groove, placed.tint);
    // The bar ends under the knob's centre, and the knob, drawn last, covers that end.
    DrawPanel(painter, bar, {groove.min + kRim, {handle.x, groove.max.y - kRim.y}}, barColor * placed.tint);
    DrawHandle(painter, knob, handle, CurrentLook(), placed.tint);
}

void Toggle::SetOn(bool state) {
    if (std::exchange(on, state) != state) onChange.Invoke(state);
}

void Toggle::Preset(bool state) {
    // As with the slider, onChange stays quiet until the toggle runs.
    if (IsRunning()) return SetOn(state);
    on = state;
}

void Toggle::Activate() {
    PlaySound();
    SetOn(!on);
}

void Toggle::Draw(Painter& painter, const Placed& placed) {
    // The tick box sits in a square at the left end: in an area 300 x 40 its centre is 20 from the
    // left.
    const Vec2 center{placed.area.min.x + placed.area.Size().y / 2, placed.area.Center().y};
    Control::Draw(painter, placed);
    DrawHandle(painter, frame, center, CurrentLook(), placed.tint);
    if (on) DrawHandle(painter, tick, center, CurrentLook(), placed.tint);
}

DESCRIBE(Control, BASE(Widget), FIELDS(interactable, navigable, firstFocus, focusRing, sound), STATICS(soundVolume));
DESCRIBE(Button, BASE(Control), FIELDS(onClick, hoverPicture, pressedPicture, disabledPicture), METHODS(Click));
DESCRIBE(Slider, BASE(Control), FIELDS(onChange, track, bar, barColor, knob), PROPERTY(value, Value, Preset),
         METHODS(SetValue), ORDER(-100));
DESCRIBE(Toggle, BASE(Control), FIELDS(onChange, frame, tick), PROPERTY(isOn, IsOn, Preset), METHODS(SetOn));
DESCRIBE(PointerEvents, BASE(Widget), FIELDS(onDown, onUp, onEnter, onExit));

}  // namespace engine
