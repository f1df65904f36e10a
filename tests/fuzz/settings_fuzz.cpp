// Feeds arbitrary files to the settings as the data folder's override, and asks for every kind of key.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/settings.h"

namespace {

std::filesystem::path contentFolder, dataFolder;

}  // namespace

// libFuzzer calls this once before the first input, so the content file stays the same beneath
// each override.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "settings_fuzz";
    contentFolder = scratch / "content";
    dataFolder = scratch / "data";
    std::filesystem::create_directories(contentFolder);
    std::filesystem::create_directories(dataFolder);
    std::ofstream(contentFolder / platform::Settings::kFileName) << "timeServer: {host: here, port: 13}\nname: x\n";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Truncating keeps the tail of a longer former input out of a shorter one. The stream is a
    // temporary that closes with the statement, so the bytes are written out before the settings
    // are read.
    std::ofstream(dataFolder / platform::Settings::kFileName, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const platform::Settings settings(contentFolder, dataFolder);
    // Besides plain lookups, these ask for a section as if it were a value, and for a path below a
    // plain value.
    for (const char* key : {"timeServer.host", "timeServer", "name", "name.deeper", "missing", ".", ""}) {
        platform::Settings::GetString(key);
        platform::Settings::GetInt(key);
    }
    return 0;
}
