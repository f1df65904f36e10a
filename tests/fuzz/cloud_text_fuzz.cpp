// Feeds arbitrary saved-game text from the cloud into the progress of a device whose preferences live in a scratch
// folder.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "online/online_service.h"
#include "platform/preferences.h"

namespace {

std::unique_ptr<platform::Preferences> preferences;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "cloud_text_fuzz";
    std::filesystem::create_directories(folder);
    preferences = std::make_unique<platform::Preferences>(folder / "preferences");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::Preferences::DeleteAll();
    game::MergeCloudProgress({reinterpret_cast<const char*>(data), size});
    return 0;
}
