// Feeds arbitrary text to what takes a packed level apart: its sections, and the numbers in them.

#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/snapshot/level_packer.h"
#include "foundation/snapshot/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string state(reinterpret_cast<const char*>(data), size);
    for (const std::vector<std::string>& section : game::ReadPackedSections(state)) {
        for (const std::string& value : section) {
            game::ReadFloat(value);
            game::ReadInt(value);
        }
    }
    return 0;
}
