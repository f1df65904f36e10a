/*
 * Turns sound names into small handles that point at entries of one shared catalogue. The first
 * lookup builds the catalogue from the sounds folder and it then stays as it is, so a folder
 * chosen later has no effect. A handle without an entry answers with an empty name, an empty path
 * and a length of 0.
 */
#include "engine/audio/sound.h"

#include <map>
#include <optional>

#include <fmt/core.h>

#include "engine/audio/audio.h"
#include "engine/audio/ogg_file.h"

namespace engine {

namespace {

std::filesystem::path soundsFolder = EMBERS_SOUNDS_DIR;

}  // namespace

struct Sound::Entry {
    std::filesystem::path path;
    std::optional<float> length;
};

void Sound::UseFolder(const std::filesystem::path& folder) {
    soundsFolder = folder;
}

Sound Sound::Find(std::string_view name) {
    // The build keeps this folder in step with the content, and it does not change while the game runs.
    static auto catalogue = [] {
        std::map<std::string, Entry, std::less<>> entries;
        std::error_code unreadable;
        for (const auto& file : std::filesystem::directory_iterator(soundsFolder, unreadable)) {
            entries[file.path().stem().string()].path = file.path();
        }
        return entries;
    }();

    Sound sound;
    // Entries of a map stay where they are, so this pointer holds.
    if (const auto found = catalogue.find(name); found != catalogue.end()) sound.entry = &found->second;
    return sound;
}

Sound Sound::FromContent(const Node& node) {
    const Sound sound = Find(node.AsString());
    if (!sound) node.Fail(fmt::format("unknown sound '{}'", node.AsString()));
    return sound;
}

std::string Sound::Name() const {
    return Path().stem().string();
}

std::filesystem::path Sound::Path() const {
    return entry ? entry->path : std::filesystem::path();
}

float Sound::Length() const {
    if (!entry) return 0;
    // The file is opened for the first question only; the answer is kept in the entry, where
    // copies of this handle find it too.
    if (!entry->length) entry->length = OggFile(entry->path).Length();
    return *entry->length;
}

void Sound::Warm() const {
    if (entry && currentSystem<Audio>) currentSystem<Audio>->Warm(*this);
}

}  // namespace engine
