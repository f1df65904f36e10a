#pragma once

#include <algorithm>
#include <vector>

#include <box2d/box2d.h>

namespace engine::physics {

struct Leaf;

/// The columns that a leaf is filed in.
struct ColumnSpan {
    /// Leaves wider than this are not filed by column.
    static constexpr int kWidest = 16;

    int first = 0;
    int last = 0;

    bool IsWide() const { return last - first >= kWidest; }
    bool operator==(const ColumnSpan&) const = default;
};

/// The order in which a search meets columns. A cast that goes left meets what is nearest first when it starts on the
/// right, which narrows its area soonest.
enum class Order { Rightwards, Leftwards };

/// Leaves filed by the columns of the world that their boxes span. A crowd spreads along the ground, so a search
/// meets only the few leaves beside it, packed together in memory, whatever the size of the crowd. A tree would
/// make it climb through one more level for each doubling of the crowd, each level in a line of its own.
/// Leaves that span more than a few columns, such as long stretches of ground, are kept apart and met by every search.
class Columns {
public:
    Columns() = default;
    Columns(const Columns&) = delete;
    Columns& operator=(const Columns&) = delete;

    void Insert(Leaf& leaf, const b2AABB& box);
    void Move(Leaf& leaf, const b2AABB& box);
    void Remove(Leaf& leaf);

    /// Calls `found(const Leaf&)` for each leaf whose box overlaps the area, once, until it answers true. The area
    /// may be narrowed meanwhile, which cuts the search short.
    template <class Found>
    bool FindNear(const b2AABB& area, Order order, Found found) const;

private:
    struct Entry {
        b2AABB box;
        Leaf* leaf = nullptr;
        ColumnSpan span;  ///< The leaf's, kept at hand.
    };
    static constexpr float kWidth = 2;
    /// Whatever lies farther out is filed at the edge, where its box still tells where it is.
    static constexpr float kOutermost = 10000;

    static int ColumnAt(float x) {
        // In this order a number that is not one comes to the edge too.
        const float column = std::max(-kOutermost, std::min(x / kWidth, kOutermost));
        const int whole = static_cast<int>(column);
        return whole - static_cast<int>(column < static_cast<float>(whole));  // rounded down, without a call
    }
    static ColumnSpan SpanOf(const b2AABB& box);

    std::vector<Entry>& Column(int column);
    std::vector<Entry>* Holding(Leaf& leaf, int column);
    Entry* Find(Leaf& leaf, int column);
    template <class Found>
    static bool Visit(const std::vector<Entry>& entries, const b2AABB& area, int column, int edge, Order order,
                      Found& found);

    std::vector<std::vector<Entry>> columns;  ///< From `firstColumn` on.
    int firstColumn = 0;
    std::vector<Entry> wide;
};

template <class Found>
bool Columns::Visit(const std::vector<Entry>& entries, const b2AABB& area, int column, int edge, Order order,
                    Found& found) {
    for (const Entry& entry : entries) {
        if (!b2TestOverlap(entry.box, area)) continue;
        // A leaf that spans several columns is met in the first of them that the search reaches.
        const int met = order == Order::Rightwards ? std::max(entry.span.first, edge) : std::min(entry.span.last, edge);
        if (met == column && found(static_cast<const Leaf&>(*entry.leaf))) return true;
    }
    return false;
}

template <class Found>
bool Columns::FindNear(const b2AABB& area, Order order, Found found) const {
    for (const Entry& entry : wide) {
        if (b2TestOverlap(entry.box, area) && found(static_cast<const Leaf&>(*entry.leaf))) return true;
    }
    if (columns.empty()) return false;
    const int lowest = firstColumn;
    const int highest = firstColumn + static_cast<int>(columns.size()) - 1;
    if (order == Order::Rightwards) {
        const int edge = ColumnAt(area.lowerBound.x);
        for (int column = std::max(edge, lowest); column <= std::min(ColumnAt(area.upperBound.x), highest); ++column) {
            if (Visit(columns[column - firstColumn], area, column, edge, order, found)) return true;
        }
    } else {
        const int edge = ColumnAt(area.upperBound.x);
        for (int column = std::min(edge, highest); column >= std::max(ColumnAt(area.lowerBound.x), lowest); --column) {
            if (Visit(columns[column - firstColumn], area, column, edge, order, found)) return true;
        }
    }
    return false;
}

}  // namespace engine::physics
