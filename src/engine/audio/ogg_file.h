#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct OggVorbis_File;

namespace engine {

/// Decodes a sound file piece by piece. One that cannot be read is logged and acts as an empty one.
class OggFile {
public:
    explicit OggFile(const std::filesystem::path& path);
    ~OggFile();

    int Channels() const { return channels; }
    int Rate() const { return rate; }
    float Length() const { return length; }

    void Seek(float seconds);

    /// The next interleaved samples: fewer than asked for at the file's end, unless `loop` wraps round it.
    std::vector<std::int16_t> Read(float seconds, bool loop);
    std::vector<std::int16_t> ReadAll();

private:
    std::vector<std::int16_t> ReadFrames(std::int64_t frames, bool loop);

    std::unique_ptr<OggVorbis_File> file;
    int channels = 1;
    int rate = 44100;
    float length = 0;
};

}  // namespace engine
