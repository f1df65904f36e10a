#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/core/node.h"

namespace engine {

constexpr int kLayerCount = 32;
constexpr int kDefaultLayer = 0;
/// Queries pass over this layer unless they ask for it.
constexpr int kIgnoreRaysLayer = 2;

/// A set of layers. Content writes it as a list of their names or numbers.
class LayerMask {
public:
    constexpr LayerMask() = default;

    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        LayerMask mask;
        for (const int layer : layers) mask.Set(layer, true);
        return mask;
    }

    static constexpr LayerMask AllBut(std::initializer_list<int> layers) { return Of(layers).Rest(); }

    static LayerMask FromContent(const Node& node);

    constexpr bool Has(int layer) const { return (bits & Bit(layer)) != 0; }
    constexpr bool operator==(const LayerMask&) const = default;
    constexpr void Set(int layer, bool isIn) { bits = isIn ? bits | Bit(layer) : bits & ~Bit(layer); }
    /// The layers that are not in it.
    constexpr LayerMask Rest() const {
        LayerMask rest;
        rest.bits = ~bits;
        return rest;
    }
    constexpr LayerMask Without(LayerMask other) const {
        LayerMask rest;
        rest.bits = bits & ~other.bits;
        return rest;
    }

private:
    static constexpr std::uint32_t Bit(int layer) { return layer >= 0 && layer < kLayerCount ? 1u << layer : 0; }

    std::uint32_t bits = 0;
};

constexpr LayerMask kAllLayers = LayerMask::AllBut({});
constexpr LayerMask kRayLayers = LayerMask::AllBut({kIgnoreRaysLayer});

/// The layers' names and the collision matrix.
class LayerTable {
public:
    LayerTable() = default;
    /// From a map of names to numbers, and a list of the pairs that pass through each other.
    LayerTable(const Node& numbers, const Node& ignoredPairs);

    /// The layer that a node gives by name or number.
    int Read(const Node& node) const;

    bool Ignores(int a, int b) const { return a >= 0 && a < kLayerCount && ignored[a].Has(b); }
    /// The layers that this one does not pass through.
    LayerMask MetBy(int layer) const { return layer >= 0 && layer < kLayerCount ? ignored[layer].Rest() : kAllLayers; }
    void SetIgnored(int a, int b, bool ignore);

private:
    std::array<std::string, kLayerCount> names;
    std::array<LayerMask, kLayerCount> ignored;
};

}  // namespace engine
