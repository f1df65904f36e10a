#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/node.h"

namespace engine {

/// An effect or a piece of music, known by the name of its recipe or score. Cheap to copy; may be empty.
class Sound {
public:
    Sound() = default;

    /// Empty when there is no such sound.
    static Sound Find(std::string_view name);
    static Sound FromContent(const Node& node);
    /// For an installed game, whose sounds are not in the build folder. Call it before the first is looked up.
    static void UseFolder(const std::filesystem::path& folder);

    explicit operator bool() const { return entry != nullptr; }
    bool operator==(const Sound&) const = default;

    std::string Name() const;
    std::filesystem::path Path() const;
    /// In seconds, with or without a sound device.
    float Length() const;
    /// Gets it ready, so that its first play does not hold up a frame.
    void Warm() const;

private:
    struct Entry;

    Entry* entry = nullptr;
};

}  // namespace engine
