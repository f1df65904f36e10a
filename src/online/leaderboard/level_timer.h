#pragma once

#include "engine/core.h"

namespace game {

/// A stopwatch that leaves its time for a `LeaderBoardTimer`.
class Timer : public engine::Component {
public:
    float time = 0;

    void StartTimer() { isStarted = true; }
    void FinishTimer();
    void ClearTimer() { time = 0; }

private:
    void OnFrame() override;

    bool isStarted = false;
};

/// Reports the stopwatch's last time, and shows the services' own view of the boards to a hero who walks in.
class LeaderBoardTimer : public engine::Component {
public:
    void OpenLeaderBoard();

private:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
