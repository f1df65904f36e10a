#pragma once

#include <string>
#include <string_view>

#include "interface/dialogue/dialogue_line.h"

namespace engine {
class Box;
class Text;
}  // namespace engine

namespace game {

/// One speech bubble. It hangs over its speaker, types its line letter by letter, and goes.
class UIDialogFrame : public engine::Component {
public:
    /// Added to the font size on a phone.
    static constexpr float EXTRA_FOR_ANDROID = 5;

    engine::Ref<engine::Box> rect;
    engine::Ref<engine::Text> dialog;
    /// Seconds for one letter of the Russian text.
    float period = 0.05f;

    /// The whole text, and as much as has been typed.
    std::string field;
    std::string tempString;
    /// Stretches the typing, so that every language takes as long as Russian and a dialogue keeps its timing.
    float compensation = 1;
    bool readyToDestroy = false;

    void Initialize(const DialogFrame& line);
    /// A trigger of the level queued its line.
    bool IsScripted() const { return static_cast<bool>(frame.parentCreator); }

    static float CalculateSpeachTime(std::string_view text);
    /// The time that `field` takes to say, as a percentage of that of `primal`.
    static float Compensation(std::string_view field, std::string_view primal);
    /// For how long a line's bubble can stay, at the usual `period`; 0 for a line without one.
    static float LongestLife(const DialogFrame& line);

private:
    void OnPhysicsStep() override;
    void OnLateFrame() override { FollowSpeaker(); }

    void TypeNext();
    void RemoveAfter(float seconds);
    void FollowSpeaker();

    DialogFrame frame;
    /// Where the next letter starts in `field`, and how long until it is typed.
    std::size_t cursor = 0;
    float delay = 0;
};

}  // namespace game
