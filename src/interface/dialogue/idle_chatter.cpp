/*
 * Counts the seconds of quiet play and then puts one random line into the bubble queue. The base
 * class owns the clock and the choice of line, while the two kinds of chatter add their own step
 * through BeforeCounting, which runs ahead of the count and may set it back to 0.
 */
#include "interface/dialogue/idle_chatter.h"

#include "bosses/boss_room.h"
#include "foundation/smart_math.h"
#include "hero/character.h"
#include "interface/dialogue/bubble.h"
#include "interface/dialogue/portrait_dialogue.h"
#include "interface/dialogue/speech_bubbles.h"

namespace game {
using namespace engine;

namespace {

constexpr Vec2 kAboveHead{0, 1.65f};
constexpr int kMostDraws = 100;

// The test for a hero also protects UIDialogIterator::BeforeCounting, which uses him without a
// check of its own.
bool IsQuietMoment() {
    const Ref<Character> hero = Character::activeCharacter;
    return hero && !hero->isDead && !hero->lockPlayer && !UIPortretDialogs::isEnabled && !UIDialogs::isEnabled() &&
           !BossRoom::IsInited();
}

/// The queue is empty as soon as the last line appears, and chatter would wipe that away half read.
bool IsScriptedLineShowing() {
    return std::ranges::any_of(FindAll<UIDialogFrame>(),
                               [](Ref<UIDialogFrame> bubble) { return bubble->IsScripted(); });
}

}  // namespace

int IdleChatter::GetRandomSpeech() const {
    const int count = static_cast<int>(dialogFrames.size());
    if (count < 2) return 0;
    for (int draw = 0; draw < kMostDraws; ++draw) {
        const int index = SmartMath::GetRandom(0, static_cast<float>(count - 1));
        if (index != lastID) return index;
    }
    // Reached when every draw gave the last line again. It takes the next one round: after index 2
    // of 3 lines comes 0.
    return (lastID + 1) % count;
}

void IdleChatter::OnFrame() {
    if (!IsQuietMoment()) return;
    BeforeCounting();
    timeLepse += Time::Delta();
    // The count goes on while a scripted bubble hangs, so overdue chatter comes as soon as it has
    // gone. The search through the bubbles comes last, and runs only once a line is due.
    if (timeLepse < timeToSpeak || dialogFrames.empty() || IsScriptedLineShowing()) return;

    timeLepse = 0;
    lastID = GetRandomSpeech();
    UIDialogs::Create(nullptr, {dialogFrames[lastID]});
}

void UIDialogIterator::BeforeCounting() {
    // Only a bubble hangs on this object, and it would judder at the hero's true place.
    SetPosition(Character::activeCharacter->Owner().DrawnTransform().origin + kAboveHead);
}

void WaitDialogs::BeforeCounting() {
    if (Position() == lastPosition) return;
    lastPosition = Position();
    // Any movement starts the silence again from 0.
    timeLepse = 0;
}

DESCRIBE(IdleChatter, FIELDS(dialogFrames, timeToSpeak), STATE(timeLepse, lastID), METHODS(GetRandomSpeech));
DESCRIBE(UIDialogIterator, BASE(IdleChatter));
DESCRIBE(WaitDialogs, BASE(IdleChatter));

}  // namespace game
