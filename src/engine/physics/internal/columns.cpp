/*
 * Keeps a copy of each leaf's box in every column that it spans, or a single copy in `wide` if it
 * spans too many. Inserting notes the span on the leaf, and moving and removing rely on that note
 * to find the copies again. The run of columns grows at either end as needed and keeps those that
 * fall empty.
 */
#include "engine/physics/internal/columns.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/internal/presence.h"

namespace engine::physics {

ColumnSpan Columns::SpanOf(const b2AABB& box) {
    return {ColumnAt(box.lowerBound.x), ColumnAt(box.upperBound.x)};
}

std::vector<Columns::Entry>& Columns::Column(int column) {
    if (columns.empty()) firstColumn = column;
    if (column < firstColumn) {
        // With `firstColumn` at 3, asking for column 1 puts two empty columns in front, so column
        // 3 moves to index 2.
        columns.insert(columns.begin(), static_cast<std::size_t>(firstColumn - column), {});
        firstColumn = column;
    }
    const auto index = static_cast<std::size_t>(column - firstColumn);
    if (index >= columns.size()) columns.resize(index + 1);
    return columns[index];
}

std::vector<Columns::Entry>* Columns::Holding(Leaf& leaf, int column) {
    if (leaf.span.IsWide()) return &wide;
    const int index = column - firstColumn;
    if (index < 0 || index >= static_cast<int>(columns.size())) return nullptr;
    return &columns[static_cast<std::size_t>(index)];
}

void Columns::Insert(Leaf& leaf, const b2AABB& box) {
    const ColumnSpan span = SpanOf(box);
    leaf.columns = this;
    leaf.span = span;
    const Entry entry{box, &leaf, span};
    if (span.IsWide()) return wide.push_back(entry);
    // A box from x = 3 to x = 9 gets four entries, in columns 1 to 4.
    for (int column = span.first; column <= span.last; ++column) Column(column).push_back(entry);
}

Columns::Entry* Columns::Find(Leaf& leaf, int column) {
    std::vector<Entry>* entries = Holding(leaf, column);
    if (!entries) return nullptr;
    const auto entry = std::ranges::find(*entries, &leaf, &Entry::leaf);
    return entry == entries->end() ? nullptr : &*entry;
}

void Columns::Move(Leaf& leaf, const b2AABB& box) {
    const ColumnSpan span = SpanOf(box);
    if (span != leaf.span) {
        // Removal must come first, since inserting overwrites the span that tells where the old
        // entries are.
        Remove(leaf);
        return Insert(leaf, box);
    }
    // A wide leaf has one entry, so the loop must run just once.
    const int last = span.IsWide() ? span.first : span.last;
    for (int column = span.first; column <= last; ++column) {
        if (Entry* entry = Find(leaf, column)) {
            entry->box = box;
        } else {
            Log::Error("a leaf has gone missing from its column");
        }
    }
}

void Columns::Remove(Leaf& leaf) {
    const int last = leaf.span.IsWide() ? leaf.span.first : leaf.span.last;
    for (int column = leaf.span.first; column <= last; ++column) {
        Entry* entry = Find(leaf, column);
        if (!entry) continue;
        std::vector<Entry>& entries = *Holding(leaf, column);
        *entry = entries.back();
        entries.pop_back();
    }
    leaf.columns = nullptr;
}

}  // namespace engine::physics
