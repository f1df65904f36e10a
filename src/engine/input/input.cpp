/*
 * Collects reports between frames and turns them into one snapshot that the static queries read.
 * Keys, mouse and fingers queue up in order, while text, wheel, stick and pad names gather in
 * incoming. BeginFrame replays the queue, and an Apply that returns false puts its report off to
 * the next frame. So a key pressed and released between two frames is still seen going down in one
 * and up in the next.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

/// A stick at rest is rarely centred. Each axis has its own dead zone, so that running sideways reads as no "up".
constexpr float kDeadZone = 0.2f;

/// Bindings come from storage, so any number may turn up. Those that are no key share the place of `None`.
size_t PlaceOf(KeyCode key) {
    const int code = static_cast<int>(key);
    return code > 0 && code < kKeyCodeCount ? code : 0;
}

float PastDeadZone(float tilt) {
    // Written as a negation so that NaN also counts as rest.
    if (!(std::abs(tilt) > kDeadZone)) return 0;
    // Rescales what lies beyond the dead zone, so movement starts from zero without a jump: 0.6
    // gives (0.6 - 0.2) / 0.8 = 0.5. The cap absorbs raw values slightly beyond 1.
    return std::copysign(std::min((std::abs(tilt) - kDeadZone) / (1 - kDeadZone), 1.0f), tilt);
}

}  // namespace

Input::Input(bool mouseIsFinger) : mouseIsFinger(mouseIsFinger) {}

const Input::Frame& Input::Now() {
    // With no Input in place, queries find nothing held and no pointers.
    static const Frame kUntouched;
    return currentSystem<Input> ? currentSystem<Input>->frame : kUntouched;
}

bool Input::IsHeld(KeyCode key) {
    return Now().held[PlaceOf(key)];
}
bool Input::WentDown(KeyCode key) {
    return Now().changed[PlaceOf(key)] && IsHeld(key);
}
bool Input::WentUp(KeyCode key) {
    return Now().changed[PlaceOf(key)] && !IsHeld(key);
}
std::span<const KeyCode> Input::KeysDown() {
    return Now().keysDown;
}
const std::string& Input::TypedText() {
    return Now().readings.text;
}
std::span<const Pointer> Input::Pointers() {
    return Now().pointers;
}
Vec2 Input::MousePosition() {
    return Now().lastPosition;
}
Vec2 Input::Wheel() {
    return Now().readings.wheel;
}
Vec2 Input::Stick() {
    return Now().readings.stick;
}
const std::vector<std::string>& Input::PadNames() {
    return Now().readings.pads;
}

// "GP Y" grows downwards: a stick reading of 0.5 up comes out as -0.5.
float Input::Axis(std::string_view name) {
    if (name == "GP X") return Stick().x;
    if (name == "GP Y") return 0 - Stick().y;  // Negating would turn rest into -0.
    Log::Error("There is no input axis \"{}\"", name);
    return 0;
}

void Input::ReportKey(KeyCode key, bool down) {
    if (PlaceOf(key) != 0) reports.emplace_back(KeyReport{key, down});
}

void Input::ReportText(std::string_view text) {
    incoming.text += text;
}
void Input::ReportMouse(Vec2 position) {
    reports.emplace_back(MouseReport{position});
}
void Input::ReportWheel(Vec2 notches) {
    // Adds up, since several wheel events may arrive before one frame.
    incoming.wheel += notches;
}
void Input::ReportFinger(int id, Vec2 position, bool down) {
    reports.emplace_back(FingerReport{id, position, down});
}
void Input::ReportStick(Vec2 position) {
    incoming.stick = {PastDeadZone(position.x), PastDeadZone(position.y)};
}
void Input::ReportPads(std::vector<std::string> names) {
    incoming.pads = std::move(names);
}

void Input::BeginFrame() {
    ForgetLastFrame();
    // Text and wheel are amounts and start again from nothing; stick and pad names are states and
    // stay until the next report.
    frame.readings = incoming;
    incoming.text.clear();
    incoming.wheel = {};

    // The queue is emptied first, so reports put off can be appended to it during the loop, in
    // their old order.
    for (const Report& report : std::exchange(reports, {})) {
        if (!std::visit([this](const auto& kind) { return Apply(kind); }, report)) reports.push_back(report);
    }
    ListMouse();
}

void Input::ForgetLastFrame() {
    frame.changed.reset();
    frame.keysDown.clear();
    // The mouse is listed anew each frame. A lifted finger has had its one frame with wentUp and
    // goes now.
    std::erase_if(frame.pointers,
                  [](const Pointer& pointer) { return pointer.id == Pointer::kMouse || !pointer.held; });
    for (Pointer& finger : frame.pointers) finger.wentDown = false;
}

void Input::ListMouse() {
    const bool held = frame.held[PlaceOf(KeyCode::MouseLeft)];
    const bool changed = frame.changed[PlaceOf(KeyCode::MouseLeft)];
    // A mouse that stands in for a finger does not hover, but it is still listed in the frame of
    // its release.
    if (mouseIsFinger && !held && !changed) return;
    frame.pointers.push_back(
        {.position = mouse, .held = held, .wentDown = changed && held, .wentUp = changed && !held});
}

bool Input::Apply(const KeyReport& report) {
    const size_t place = PlaceOf(report.key);
    // This test has to come before the next. With press, release and press in one frame, the last
    // press matches the held state and would be swallowed, and the postponed release would then
    // leave the key up.
    if (frame.changed[place]) return false;
    if (frame.held[place] == report.down) return true;
    frame.held[place] = report.down;
    frame.changed[place] = true;
    if (report.down) frame.keysDown.push_back(report.key);
    return true;
}

bool Input::Apply(const MouseReport& report) {
    // Movement after a click waits, so the click is seen where it happened.
    if (frame.changed[PlaceOf(KeyCode::MouseLeft)]) return false;
    frame.lastPosition = mouse = report.position;
    return true;
}

bool Input::Apply(const FingerReport& report) {
    const auto finger = std::ranges::find(frame.pointers, report.id, &Pointer::id);
    if (finger == frame.pointers.end()) {
        // A finger that was never listed cannot be lifted, so the report is used up.
        if (!report.down) return true;
        frame.pointers.push_back({.id = report.id, .position = report.position, .held = true, .wentDown = true});
    } else {
        // One change per frame: a quick tap shows as down first and as up in the next frame.
        if (finger->wentDown || finger->wentUp) return false;
        *finger = {.id = report.id, .position = report.position, .held = report.down, .wentUp = !report.down};
    }
    // Leaves mouse alone, so a touch does not drag the mouse pointer along.
    frame.lastPosition = report.position;
    return true;
}

}  // namespace engine
