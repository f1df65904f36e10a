/*
 * Describes the probes to the engine and records their steps.
 */
#include "support/step_probe.h"

DESCRIBE_ENUM(StepProbe::Mood, Calm, Cross);
DESCRIBE(StepProbe::Link, FIELDS(object, weight));
DESCRIBE(StepProbe, FIELDS(number, mood, other, links, spawns, event, chatty), METHODS(Ping, Add), STATICS(trace));
DESCRIBE(EarlyProbe, BASE(StepProbe), ORDER(-1));

void StepProbe::Note(const std::string& step, bool write) {
    if (write) trace.push_back(Owner().name + "." + step);
    // The hook runs even when nothing is written, and as a copy, so it may replace or erase its
    // own entry.
    if (const auto hook = on.find(step); hook != on.end()) std::function(hook->second)();
}
