#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// An XML element with all that is inside it, as a plain value.
struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;
    std::vector<XmlElement> children;

    /// A document's root, or nothing when it is not well-formed or is nested absurdly deep.
    static std::optional<XmlElement> Parse(std::string_view document);

    std::optional<std::string> Attribute(std::string_view attributeName) const;
    /// The document that has this as its root: no declaration, one element a line, indented by two spaces.
    std::string ToString() const;
};

}  // namespace platform
