#include <fstream>

#include <benchmark/benchmark.h>

#include "platform/files.h"
#include "platform/preferences.h"

namespace {

using platform::Preferences;

constexpr int kEntries = 300;

/// The kernel's count of this process's write calls.
long WriteCalls() {
    std::ifstream counters("/proc/self/io");
    std::string name;
    long count = 0;
    while (counters >> name >> count && name != "syscw:") continue;
    return count;
}

/// Sets one entry and saves, over and over, adding `step` to the value each time.
void PreferenceSave(benchmark::State& state, int step) {
    const platform::TemporaryFolder folder;
    const Preferences store(folder.Path() / "preferences.db");
    for (int i = 0; i < kEntries; ++i) Preferences::SetInt("entry" + std::to_string(i), i);
    Preferences::Save();

    const long writesBefore = WriteCalls();
    int value = 0;
    for (auto _ : state) {
        Preferences::SetInt("entry0", value += step);
        Preferences::Save();
    }
    state.counters["writes"] = {static_cast<double>(WriteCalls() - writesBefore), benchmark::Counter::kAvgIterations};
}

BENCHMARK_CAPTURE(PreferenceSave, NothingChanged, 0);
BENCHMARK_CAPTURE(PreferenceSave, OneChange, 1);

}  // namespace
