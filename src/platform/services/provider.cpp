/*
 * Queues answers and runs them in order in `BeginFrame`, where one that throws is logged and the
 * rest still run.
 */
#include "platform/services/provider.h"

#include <utility>

#include "engine/core/log.h"

namespace platform {

void Answers::Post(std::function<void()> answer) {
    if (answer) engine::SystemOf<Answers>().waiting.push_back(std::move(answer));
}

void Answers::BeginFrame() {
    // The queue is emptied first, so answers posted meanwhile wait for the next frame.
    for (const std::function<void()>& answer : std::exchange(waiting, {})) {
        try {
            answer();
        } catch (const std::exception& fault) {
            engine::Log::Error("While a service answered: {}", fault.what());
        }
    }
}

}  // namespace platform
