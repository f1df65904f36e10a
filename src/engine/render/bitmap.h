#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

/// Pixels in main memory, top row first, each 0xAARRGGBB with its colour premultiplied by its alpha.
/// This is cairo's ARGB32, so cairo can draw straight into `pixels`.
struct Bitmap {
    Bitmap() = default;
    /// Transparent all over.
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

    std::uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const std::uint32_t& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    int BytesPerRow() const { return width * static_cast<int>(sizeof(std::uint32_t)); }

    /// Writes the colours without their alpha. Throws std::runtime_error when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

}  // namespace engine
