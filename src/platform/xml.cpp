/*
 * Converts between XML text and XmlElement trees by way of pugixml. Parse loads a document and
 * copies it out with Read; ToString copies the tree in with Append and prints it.
 */
#include "platform/xml.h"

#include <sstream>

#include <pugixml.hpp>

namespace platform {
namespace {

/// Reading recurses, so a hostile file must not choose the depth.
constexpr int kMaxDepth = 64;

std::optional<XmlElement> Read(pugi::xml_node node, int depth) {
    // The root is at depth 0, so 65 levels are accepted. One element deeper rejects the whole
    // document, not just that branch.
    if (depth > kMaxDepth) return std::nullopt;
    // Only the first piece of text is taken: of "one", a child element and then "two", it is
    // "one".
    XmlElement element{.name = node.name(), .text = node.text().get()};
    for (const auto attribute : node.attributes()) element.attributes.emplace_back(attribute.name(), attribute.value());
    for (const auto childNode : node.children()) {
        // Skips comments and the text nodes, which are children too in pugixml.
        if (childNode.type() != pugi::node_element) continue;
        auto child = Read(childNode, depth + 1);
        if (!child) return std::nullopt;
        element.children.push_back(std::move(*child));
    }
    return element;
}

void Append(const XmlElement& element, pugi::xml_node parent) {
    auto node = parent.append_child(element.name.c_str());
    for (const auto& [name, value] : element.attributes) node.append_attribute(name.c_str()) = value.c_str();
    // Written ahead of the children, so text that stood after a child moves before it.
    if (!element.text.empty()) node.text() = element.text.c_str();
    for (const XmlElement& child : element.children) Append(child, node);
}

}  // namespace

std::optional<XmlElement> XmlElement::Parse(std::string_view document) {
    pugi::xml_document parsed;
    if (!parsed.load_buffer(document.data(), document.size())) return std::nullopt;
    return Read(parsed.document_element(), 0);
}

std::optional<std::string> XmlElement::Attribute(std::string_view attributeName) const {
    for (const auto& [key, value] : attributes) {
        if (key == attributeName) return value;
    }
    return std::nullopt;
}

std::string XmlElement::ToString() const {
    pugi::xml_document document;
    Append(*this, document);
    std::ostringstream out;
    document.save(out, "  ", pugi::format_indent | pugi::format_no_declaration);
    return std::move(out).str();
}

}  // namespace platform
