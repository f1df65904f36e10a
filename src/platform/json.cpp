/*
 * Parses with nlohmann::json and copies the result recursively into `Json`; one failure at any
 * level fails the whole document.
 */
#include "platform/json.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

/// Reading recurses, so a server must not choose the depth.
constexpr int kMaxDepth = 64;

std::optional<Json> Read(const nlohmann::json& value, int depth) {
    // The root has depth 0, so a value inside 64 arrays is still read and one inside 65 is not.
    if (value.is_discarded() || depth > kMaxDepth) return std::nullopt;
    if (value.is_string()) return Json{.text = value.get<std::string>()};
    Json json;
    if (!value.is_array()) return json;
    for (const auto& element : value) {
        auto item = Read(element, depth + 1);
        if (!item) return std::nullopt;
        json.items.push_back(std::move(*item));
    }
    return json;
}

}  // namespace

std::optional<Json> Json::Parse(std::string_view document) {
    return Read(nlohmann::json::parse(document, nullptr, /*allow_exceptions=*/false), 0);
}

const Json& Json::operator[](size_t index) const {
    // Indexing this gives itself again, so a chain of indices may go on past the first miss.
    static const Json kEmpty;
    return index < items.size() ? items[index] : kEmpty;
}

}  // namespace platform
