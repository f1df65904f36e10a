// Feeds arbitrary text to the markup reader, and checks that every span it gives lies within the text it gives.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/ui/markup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::MarkedText marked = engine::ParseMarkup({reinterpret_cast<const char*>(data), size});
    for (const engine::MarkupSpan& span : marked.spans) {
        if (span.begin > span.end || span.end > marked.text.size()) std::abort();
    }
    return 0;
}
