#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Node;

/// How one part of a figure stands, compared with how it is drawn and relative to its parent.
struct PartPose {
    float angle = 0;  ///< Degrees counter-clockwise round the part's pivot.
    Vec2 offset;      ///< In world units, y up.
    Vec2 scale = {1, 1};
    float alpha = 1;
};

/// A part's pose combined with those of all the parts above it.
struct PartPlacement {
    Affine transform;
    float alpha = 1;
};

/// An SVG file under `art/`: cheap to copy, and measurable without a window. All lengths are in world units with
/// y up and the pivot at (0, 0). An empty picture has no size and draws nothing.
class Picture {
public:
    static constexpr float kSvgUnitsPerUnit = 100;
    /// The implied top of every figure. It has no drawing of its own.
    static constexpr int kRootPart = 0;

    struct Part {
        std::string name;
        int parent = kRootPart;
        Vec2 pivot;
        bool hidden = false;
    };

    struct Borders {
        float left = 0, top = 0, right = 0, bottom = 0;

        bool operator==(const Borders&) const = default;
    };

    Picture() = default;
    /// `name` is the path under `art/` without ".svg". Throws a `ContentError` when the file is missing or faulty.
    static Picture Load(std::string_view name);
    static Picture FromContent(const Node& node);
    /// A picture that is in no file.
    static Picture FromSvg(const std::string& name, const std::string& source);

    explicit operator bool() const { return file != nullptr; }
    bool operator==(const Picture&) const = default;

    const std::string& Name() const { return Contents().name; }
    const std::string& Source() const { return Contents().source; }
    Rect Bounds() const { return Contents().bounds; }
    /// What keeps its thickness when the picture is stretched as a panel.
    Borders Slice() const { return Contents().slice; }
    /// All gradients and no edges, like a glow: magnified from a few pixels, it looks the same.
    bool IsSoft() const { return Contents().soft; }

    bool IsFigure() const { return !Parts().empty(); }
    /// A figure's root, then its parts in drawing order; nothing for a plain picture.
    std::span<const Part> Parts() const { return Contents().parts; }
    std::optional<int> FindPart(std::string_view name) const;
    /// The part as it is drawn in the file, or transparent when the file hides it.
    PartPose RestPose(int part) const { return {.alpha = Parts()[part].hidden ? 0.0f : 1.0f}; }
    /// `poses` has one entry for each of `Parts()`.
    PartPlacement Place(int part, std::span<const PartPose> poses) const;

    /// Has the picture rasterised ahead of its first appearance. A loading scene does this for all that it can reach.
    void Warm() const;

private:
    struct File {
        std::string name;
        std::string source;
        Rect bounds;
        Borders slice;
        bool soft = false;
        std::vector<Part> parts;
    };

    const File& Contents() const;

    std::shared_ptr<const File> file;
};

}  // namespace engine
