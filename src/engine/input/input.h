#pragma once

#include <bitset>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/system.h"
#include "engine/input/key_code.h"

namespace engine {

/// The mouse's left button or a finger, as it is in this frame.
struct Pointer {
    static constexpr int kMouse = -1;

    int id = kMouse;  ///< Fingers count from 0 and keep their number until they lift.
    Vec2 position;    ///< In screen pixels from the bottom left corner.
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;  ///< Never in the frame of `wentDown`. A finger is listed for the last time.
};

/// What the player is doing, fixed for the length of a frame. The devices report at any time through the instance;
/// a tap shorter than a frame is still seen, going down in one frame and up in the next.
class Input : public System {
public:
    /// As a finger, the mouse is a pointer only while its left button is down, so nothing is ever hovered over.
    explicit Input(bool mouseIsFinger = false);

    static bool IsHeld(KeyCode key);
    static bool WentDown(KeyCode key);
    static bool WentUp(KeyCode key);
    /// Every key and button that went down in this frame, in order.
    static std::span<const KeyCode> KeysDown();
    /// The characters typed in this frame, in UTF-8.
    static const std::string& TypedText();

    /// The mouse (always there, unless it stands in for a finger) and every finger on the screen.
    static std::span<const Pointer> Pointers();
    /// Where the mouse or a finger was last seen, in screen pixels from the bottom left corner.
    static Vec2 MousePosition();
    /// Notches turned in this frame; y is positive away from the player.
    static Vec2 Wheel();

    /// The left stick or the d-pad, from -1 to 1 past the dead zone; y is positive upwards.
    static Vec2 Stick();
    /// "GP X" is the stick to the right and "GP Y" the stick downwards. Any other name is logged and reads 0.
    static float Axis(std::string_view name);
    /// The names of the gamepads that are plugged in.
    static const std::vector<std::string>& PadNames();

    // What the devices report. It shows in the next frame.
    void ReportKey(KeyCode key, bool down);
    void ReportText(std::string_view text);
    void ReportMouse(Vec2 position);
    void ReportWheel(Vec2 notches);
    void ReportFinger(int id, Vec2 position, bool down);
    void ReportStick(Vec2 position);
    void ReportPads(std::vector<std::string> names);

private:
    struct KeyReport {
        KeyCode key;
        bool down;
    };
    struct MouseReport {
        Vec2 position;
    };
    struct FingerReport {
        int id;
        Vec2 position;
        bool down;
    };
    using Report = std::variant<KeyReport, MouseReport, FingerReport>;

    /// What needs no queue: the latest reading or the sum since the last frame is all that matters.
    struct Readings {
        std::string text;
        Vec2 wheel;
        Vec2 stick;
        std::vector<std::string> pads;
    };

    struct Frame {
        std::bitset<kKeyCodeCount> held;
        std::bitset<kKeyCodeCount> changed;
        std::vector<KeyCode> keysDown;
        std::vector<Pointer> pointers;
        Vec2 lastPosition;
        Readings readings;
    };

    static const Frame& Now();

    void BeginFrame() override;
    void ForgetLastFrame();
    void ListMouse();
    // Each is false when the report has to wait, because it would hide a change made in this frame.
    bool Apply(const KeyReport& report);
    bool Apply(const MouseReport& report);
    bool Apply(const FingerReport& report);

    bool mouseIsFinger;
    std::vector<Report> reports;
    Readings incoming;
    Vec2 mouse;
    Frame frame;
};

}  // namespace engine
