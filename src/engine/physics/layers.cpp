/*
 * Turns the layer names and numbers of content into indices, and builds masks and the collision
 * matrix from them. The table's constructor fills in the names first, because the ignored pairs
 * are then read through them. Masks are read through the table that Physics holds.
 */
#include "engine/physics/layers.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "engine/physics/physics.h"

namespace engine {

LayerMask LayerMask::FromContent(const Node& node) {
    LayerMask mask;
    for (const Node& layer : node.Items()) mask.Set(Physics::Layers().Read(layer), true);
    return mask;
}

LayerTable::LayerTable(const Node& numbers, const Node& ignoredPairs) {
    for (const auto& [name, number] : numbers.Entries()) names[Read(number)] = name;
    for (const Node& pair : ignoredPairs.Items()) {
        const auto layers = pair.Items();
        if (layers.size() != 2) pair.Fail("expected a pair of layers");
        SetIgnored(Read(layers[0]), Read(layers[1]), true);
    }
}

int LayerTable::Read(const Node& node) const {
    const std::string& text = node.AsString();
    if (std::isdigit(static_cast<unsigned char>(text[0]))) {
        if (node.AsInt() >= kLayerCount) node.Fail(fmt::format("layers go from 0 to {}", kLayerCount - 1));
        return node.AsInt();
    }
    const auto name = std::ranges::find(names, text);
    // Layers without a name hold an empty one, so an empty text would match the first of them. A
    // text such as -1 does not start with a digit and is looked up as a name.
    if (text.empty() || name == names.end()) node.Fail(fmt::format("unknown layer '{}'", text));
    return static_cast<int>(name - names.begin());
}

void LayerTable::SetIgnored(int a, int b, bool ignore) {
    ignored.at(a).Set(b, ignore);
    ignored.at(b).Set(a, ignore);
}

}  // namespace engine
