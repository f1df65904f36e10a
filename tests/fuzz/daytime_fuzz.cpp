// Feeds arbitrary replies to the reader of a daytime server's answer. A date that it accepts must be a real one.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "online/daily_bonus/daily_bonus.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto date = game::ServerDate::Parse({reinterpret_cast<const char*>(data), size});
    if (!date) return 0;
    const bool twoDigitYear = date->year >= 0 && date->year < 100;
    const bool validDay = (std::chrono::year(2000 + date->year) / date->month / date->day).ok();
    if (!twoDigitYear || !validDay) std::abort();
    return 0;
}
