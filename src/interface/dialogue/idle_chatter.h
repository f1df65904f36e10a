#pragma once

#include <vector>

#include "engine/core.h"
#include "interface/dialogue/dialogue_line.h"

namespace game {

/// Says one of its lines every so often, while nothing else is going on.
class IdleChatter : public engine::Component {
public:
    std::vector<DialogFrame> dialogFrames;
    float timeToSpeak = 5;

    /// Seconds of silence so far.
    float timeLepse = 0;
    int lastID = -1;

    /// The index of any line but the last one said.
    int GetRandomSpeech() const;

private:
    void OnFrame() final;

    /// Runs in each frame that counts towards the next line, before it is counted.
    virtual void BeforeCounting() = 0;
};

/// Chatter that travels above the hero's head.
class UIDialogIterator : public IdleChatter {
    void BeforeCounting() override;
};

/// Chatter that waits until its object stands still.
class WaitDialogs : public IdleChatter {
    void BeforeCounting() override;

    engine::Vec2 lastPosition;
};

}  // namespace game
