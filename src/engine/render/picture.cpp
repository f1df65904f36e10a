/*
 * Turns SVG text into an immutable record that copies of a picture share. Loading looks in a cache
 * keyed by path first; on a miss the text goes through a reader that parses the XML and takes
 * bounds, borders, softness and parts from its attributes, throwing a ContentError that names file
 * and line when they are faulty. Parts refer to their parents by index, and placing a part follows
 * those indices up to the root, combining poses on the way.
 */
#include "engine/render/picture.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <sstream>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/content/library.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

std::string PathOf(std::string_view name) {
    return fmt::format("art/{}.svg", name);
}

// A name containing ".." is refused, which keeps lookups below the art folder. A file system error
// counts as absence, since it goes into the error code instead of being thrown.
bool Exists(std::string_view name) {
    std::error_code unreadable;
    return name.find("..") == name.npos &&
           std::filesystem::is_regular_file(Library::Current().Root() / PathOf(name), unreadable);
}

std::optional<int> IndexOf(std::span<const Picture::Part> parts, std::string_view name) {
    const auto found = std::ranges::find(parts, name, &Picture::Part::name);
    return found == parts.end() ? std::nullopt : std::optional<int>(found - parts.begin());
}

/// Reads what an SVG says about itself, without drawing any of it.
class SvgReader {
public:
    // Keeps views, not copies, of both strings, so they must outlive the reader; Fail still needs
    // the source to count lines.
    SvgReader(std::string_view name, std::string_view source) : name(name), source(source) {
        const pugi::xml_parse_result result = document.load_buffer(source.data(), source.size());
        if (!result) Fail(result.offset, result.description());
        root = document.document_element();
    }

    Rect Bounds() const {
        const auto [left, top, width, height] = Lengths<4>(root, "viewBox");
        if (width <= 0 || height <= 0) Fail(root.offset_debug(), "the viewBox is empty");
        // SVG's y runs down, so top and bottom swap sign and place: "0 0 200 100" becomes (0, -1)
        // to (2, 0).
        return {{left, -top - height}, {left + width, -top}};
    }

    Picture::Borders Slice() const {
        if (!root.attribute("data-slice")) return {};
        const auto [left, top, right, bottom] = Lengths<4>(root, "data-slice");
        return {left, top, right, bottom};
    }

    bool Soft() const { return root.attribute("data-soft").as_bool(); }

    std::vector<Picture::Part> Parts() const {
        // One child with a pivot makes the whole picture a figure, and from then on each top-level
        // group must have an id and a pivot.
        if (!root.find_child([](pugi::xml_node child) { return child.attribute("data-pivot"); })) return {};

        // Root takes index 0 and its name, so a group with the id "root" is refused as a
        // duplicate.
        std::vector<Picture::Part> parts = {{.name = "root"}};
        const auto groups = root.children("g");
        for (const pugi::xml_node group : groups) {
            const std::string id = group.attribute("id").value();
            if (id.empty() || IndexOf(parts, id)) Fail(group.offset_debug(), "a part needs an id of its own");
            const auto [x, y] = Lengths<2>(group, "data-pivot");
            parts.push_back({.name = id, .pivot = {x, -y}, .hidden = group.attribute("data-hidden").as_bool()});
        }
        // Linking waits for a second pass because a group may name a parent that comes later in
        // the file. Each group added exactly one part, so counting up from the root matches them
        // again.
        int part = Picture::kRootPart;
        for (const pugi::xml_node group : groups) Link(parts, ++part, group);
        return parts;
    }

private:
    void Link(std::vector<Picture::Part>& parts, int part, pugi::xml_node group) const {
        const std::string_view parentName = group.attribute("data-parent").as_string("root");
        const std::optional<int> parent = IndexOf(parts, parentName);
        if (!parent) Fail(group.offset_debug(), fmt::format("unknown part '{}'", parentName));
        // Parts not yet linked still hang from the root and earlier links have passed this check,
        // so the walk ends. If a hangs from b, linking b to a climbs from a to b and fails.
        for (int above = *parent; above != Picture::kRootPart; above = parts[above].parent) {
            if (above == part) Fail(group.offset_debug(), "this part hangs from itself");
        }
        parts[part].parent = *parent;
    }

    /// An attribute's numbers, in world units.
    template <size_t count>
    std::array<float, count> Lengths(pugi::xml_node element, const char* attribute) const {
        std::string text = element.attribute(attribute).value();
        std::ranges::replace(text, ',', ' ');
        std::istringstream numbers(text);
        std::array<float, count> lengths{};
        for (float& length : lengths) {
            // A missing attribute reads as empty text and fails here at its first number; numbers
            // beyond the count are ignored.
            if (!(numbers >> length))
                Fail(element.offset_debug(), fmt::format("{} needs {} numbers", attribute, count));
            length /= Picture::kSvgUnitsPerUnit;
        }
        return lengths;
    }

    [[noreturn]] void Fail(std::ptrdiff_t offset, std::string_view cause) const {
        const auto line = 1 + std::ranges::count(source.substr(0, std::max<std::ptrdiff_t>(offset, 0)), '\n');
        throw ContentError(fmt::format("{}:{}: {}", PathOf(name), line, cause));
    }

    std::string_view name;
    std::string_view source;
    pugi::xml_document document;
    pugi::xml_node root;
};

}  // namespace

Picture Picture::Load(std::string_view name) {
    // Files do not change while the game runs, so even successive worlds can share them.
    static std::map<std::string, Picture> loaded;
    // The library's root is part of the key, so equal names under different roots stay apart.
    const std::string path = Library::Current().Root() / PathOf(name);
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;

    if (!Exists(name)) throw ContentError(fmt::format("unknown picture '{}'", name));
    std::ostringstream source;
    source << std::ifstream(path).rdbuf();
    // A faulty file throws before anything is stored, so the next call reads it again.
    return loaded.emplace(path, FromSvg(std::string(name), source.str())).first->second;
}

Picture Picture::FromContent(const Node& node) {
    try {
        return Load(node.AsString());
    } catch (const ContentError& fault) {
        // A fault inside the file names its own line.
        if (Exists(node.AsString())) throw;
        // Here the name itself is at fault, so the error is raised through the node that holds it.
        node.Fail(fault.what());
    }
}

Picture Picture::FromSvg(const std::string& name, const std::string& source) {
    const SvgReader reader(name, source);
    Picture picture;
    picture.file = std::make_shared<const File>(
        File{name, source, reader.Bounds(), reader.Slice(), reader.Soft(), reader.Parts()});
    return picture;
}

std::optional<int> Picture::FindPart(std::string_view name) const {
    return IndexOf(Parts(), name);
}

PartPlacement Picture::Place(int part, std::span<const PartPose> poses) const {
    const Part& joint = Parts()[part];
    const PartPose& pose = poses[part];
    const PartPlacement parent = part == kRootPart ? PartPlacement() : Place(joint.parent, poses);
    // Read from the right: the pivot moves to the origin, the pose scales and turns, and the pivot
    // goes back with the offset added. With pivot (1, 0) and 90 degrees, (2, 0) ends at (1, 1).
    const Affine own = Affine::From(joint.pivot + pose.offset, pose.angle, pose.scale) * Affine::From(-joint.pivot);
    return {parent.transform * own, parent.alpha * pose.alpha};
}

void Picture::Warm() const {
    // Does nothing for an empty picture or while no renderer is current.
    if (file && currentSystem<Renderer>) currentSystem<Renderer>->Expect(*this);
}

const Picture::File& Picture::Contents() const {
    // Static, so the references that accessors return for an empty picture stay valid.
    static const File kNothing;
    return file ? *file : kNothing;
}

}  // namespace engine
