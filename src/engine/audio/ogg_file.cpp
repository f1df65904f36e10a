/*
 * Decodes an Ogg Vorbis file into interleaved 16-bit samples through vorbisfile, continuing from
 * the position that the last read or seek left. A file that could not be opened leaves `file`
 * null, and the methods then do nothing or return no samples.
 */
#include "engine/audio/ogg_file.h"

#include <bit>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/core/log.h"

namespace engine {

OggFile::OggFile(const std::filesystem::path& path) : file(std::make_unique<OggVorbis_File>()) {
    if (ov_fopen(path.c_str(), file.get()) != 0) {
        Log::Warning("Cannot read the sound file {}", path.string());
        file.reset();
        return;
    }
    const vorbis_info& info = *ov_info(file.get(), -1);
    channels = info.channels;
    rate = static_cast<int>(info.rate);
    length = static_cast<float>(ov_time_total(file.get(), -1));
}

OggFile::~OggFile() {
    if (file) ov_clear(file.get());
}

void OggFile::Seek(float seconds) {
    if (file) ov_time_seek(file.get(), seconds);
}

std::vector<std::int16_t> OggFile::Read(float seconds, bool loop) {
    // A frame holds one sample for each channel: half a second at 44100 is 22050 frames, or 44100
    // samples in stereo.
    return ReadFrames(static_cast<std::int64_t>(seconds * rate), loop);
}

std::vector<std::int16_t> OggFile::ReadAll() {
    return ReadFrames(file ? ov_pcm_total(file.get(), -1) : 0, false);
}

std::vector<std::int16_t> OggFile::ReadFrames(std::int64_t frames, bool loop) {
    constexpr bool kBigEndian = std::endian::native == std::endian::big;
    constexpr int kSampleSize = sizeof(std::int16_t);
    if (!file) return {};

    std::vector<std::int16_t> samples(frames * channels);
    std::size_t filled = 0;
    while (filled < samples.size()) {
        const int room = static_cast<int>(samples.size() - filled) * kSampleSize;
        char* next = reinterpret_cast<char*>(&samples[filled]);
        // One call may give less than the room asks for, hence the loop.
        const long bytes = ov_read(file.get(), next, room, kBigEndian, kSampleSize, /*sgned=*/1, nullptr);
        if (bytes > 0) {
            filled += bytes / kSampleSize;
            continue;
        }
        // A file that ends at its very start would wrap round for ever.
        const bool wraps = loop && bytes == 0 && ov_pcm_tell(file.get()) > 0;
        if (!wraps || ov_pcm_seek(file.get(), 0) != 0) break;
    }
    // Cut to what was decoded, so a short result means the end or an error.
    samples.resize(filled);
    return samples;
}

}  // namespace engine
