// Feeds arbitrary documents to what reads a level's snapshot file: the XML reader, and the numbers of each instance.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "foundation/snapshot/number_text.h"
#include "platform/xml.h"

namespace {

void ReadInstances(const platform::XmlElement& element) {
    for (const char* axis : {"x", "y", "z"}) game::ReadFloat(element.Attribute(axis).value_or(""));
    for (const platform::XmlElement& child : element.children) ReadInstances(child);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto root = platform::XmlElement::Parse({reinterpret_cast<const char*>(data), size});
    if (!root) return 0;
    ReadInstances(*root);
    // What is written again must read back.
    if (!platform::XmlElement::Parse(root->ToString())) __builtin_trap();
    return 0;
}
