/*
 * Types a dialogue line into a bubble at a pace measured in beats, then destroys the bubble.
 * `Initialize` picks the text and its pace and types the first letter; the physics steps type the
 * rest through `TypeNext`, and the late frames keep the bubble at its speaker. `LongestLife`
 * estimates the same course in advance, so a change to the timing has to be made in both.
 */
#include "interface/dialogue/bubble.h"

#include <algorithm>

#include "engine/ui.h"
#include "foundation/settings/settings_screen.h"
#include "foundation/smart_math.h"
#include "hero/follower.h"
#include "interface/menus/pause_manager.h"
#include "platform/device.h"

namespace game {
using namespace engine;

namespace {

constexpr float kBeatTime = 0.05f;
constexpr float kSpeechToTyping = 1.5f;
constexpr float kReadingTime = 1;
/// A letter's wait is rounded up to whole physics steps, and typing it takes one more.
constexpr float kMostLostOnLetter = 2 * Time::kPhysicsStep;

/// False for the bytes that continue a UTF-8 character.
bool StartsLetter(char byte) {
    // Continuation bytes have 10 as their top two bits, so a Cyrillic letter of two bytes counts
    // once.
    return (byte & 0xC0) != 0x80;
}

/// A speaker lingers on punctuation, and a little between words.
int BeatsAfter(char letter) {
    if (std::string_view(".?!,").find(letter) != std::string_view::npos) return 3;
    return letter == ' ' ? 2 : 1;
}

// "Hi, you" has 1+1+3+2+1+1+1 = 10 beats, which makes 0.5 seconds.
float TypingTime(std::string_view text) {
    int beats = 0;
    for (const char byte : text) beats += StartsLetter(byte) ? BeatsAfter(byte) : 0;
    return static_cast<float>(beats) * kBeatTime;
}

std::string InPlayersLanguage(const DialogFrame& line) {
    if (!line.TextKey()) return line.text_eng;
    const std::string text =
        LangSource::getTranslate(SettingManager::GetLangKey(), line.text_rus, line.text_eng, line.translates);
    return text.empty() ? line.text_eng : text;
}

}  // namespace

float UIDialogFrame::CalculateSpeachTime(std::string_view text) {
    return kSpeechToTyping * TypingTime(text);
}

float UIDialogFrame::Compensation(std::string_view field, std::string_view primal) {
    return SmartMath::Percent(CalculateSpeachTime(primal), CalculateSpeachTime(field));
}

float UIDialogFrame::LongestLife(const DialogFrame& line) {
    if (!line.HasText() || !line.events.empty()) return 0;
    if (line.fixedDelay > 0) return line.fixedDelay + kReadingTime;
    // Compensation gives each language the Russian typing time, but the loss to physics steps
    // grows with the number of letters, so the longer text sets the allowance.
    const auto letters = std::max(std::ranges::count_if(line.text_rus, StartsLetter),
                                  std::ranges::count_if(line.text_eng, StartsLetter));
    return TypingTime(line.text_rus) + static_cast<float>(letters) * kMostLostOnLetter + kReadingTime;
}

void UIDialogFrame::Initialize(const DialogFrame& line) {
    frame = line;
    dialog->text.clear();
    if (platform::Device::IsPhone()) dialog->size += EXTRA_FOR_ANDROID;
    field = InPlayersLanguage(line);
    // The Russian time as a share of this text's own: 40 Russian beats against 20 here give 2, and
    // each letter waits twice as long. `TypeNext` needs this and `field` to be set.
    compensation = Compensation(line.text_rus, field) / 100;
    TypeNext();
    if (line.fixedDelay > 0) RemoveAfter(line.fixedDelay + kReadingTime);
    FollowSpeaker();
}

void UIDialogFrame::OnPhysicsStep() {
    if (UIPauseManager::isPaused()) return;
    if (delay <= 0) {
        TypeNext();
    } else {
        delay -= Time::Delta();
    }
}

void UIDialogFrame::TypeNext() {
    // Once the text is complete, each further step ends up here, and `readyToDestroy` lets only
    // the first call to `RemoveAfter` count.
    if (cursor >= field.size()) return RemoveAfter(kReadingTime);

    // The wait that follows this letter: a comma at a period of 0.05 and a compensation of 2 holds
    // the next one back for 0.3 seconds.
    delay = period * static_cast<float>(BeatsAfter(field[cursor])) * compensation;
    // Takes all bytes of the letter together, since half a UTF-8 character is not valid text.
    do {
        tempString += field[cursor++];
    } while (cursor < field.size() && !StartsLetter(field[cursor]));
    dialog->text = tempString + "  ";
}

void UIDialogFrame::RemoveAfter(float seconds) {
    if (readyToDestroy) return;
    readyToDestroy = true;
    Owner().Destroy(seconds);
}

void UIDialogFrame::FollowSpeaker() {
    if (!frame.point) return;
    // Without a companion the bubble falls back to the line's own point.
    const Ref<GameObject> companion = frame.isFollowerPoint && Follower::main ? Follower::main->follower : nullptr;
    if (companion) {
        rect->Follow(*companion, Follower::dialogPoint() - companion->Position());
    } else {
        rect->Follow(*frame.point);
    }
}

DESCRIBE(UIDialogFrame, FIELDS(rect, dialog, period), STATE(field, tempString, compensation, readyToDestroy));

}  // namespace game
