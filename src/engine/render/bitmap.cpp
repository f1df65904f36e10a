#include "engine/render/bitmap.h"

#include <stdexcept>

#include <cairo.h>
#include <fmt/core.h>

namespace engine {

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // Cairo has no read-only surfaces, but writing a file leaves the pixels alone.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels.data()));
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_RGB24, width, height, BytesPerRow());
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), cairo_status_to_string(status)));
    }
}

}  // namespace engine
