// The text grid of a scene or a template, and the objects that its legend makes of it.

#include <algorithm>
#include <map>
#include <sstream>

#include <fmt/core.h>

#include "engine/content/builder.h"
#include "engine/content/cell_receiver.h"
#include "engine/content/definitions.h"
#include "engine/content/library.h"
#include "engine/core/values.h"
#include "engine/core/world.h"

namespace engine {
namespace {

constexpr Vec2 kBottomMiddle{0.5f, 0};

bool IsBlank(char symbol) {
    return symbol == '.' || symbol == ' ';
}

/// Text grids laid over each other, with their bottom left corners together.
class Grid {
public:
    // Layers differ in size, so the final width and height are known only after the last one.
    // Until then the symbols are kept as loose marks, and Where turns them into cells.
    explicit Grid(const Node& layers) {
        for (const Node& layer : layers.Items()) AddLayer(layer);
    }

    template <class Predicate>
    Cells Where(Predicate matches) const {
        Cells cells{width, height, std::vector<bool>(static_cast<std::size_t>(width) * height)};
        for (const Mark& mark : marks) {
            // Cells lie row by row from the bottom: with a width of 10, the mark at x 3, y 2 is
            // cell 23. Layers may mark the same cell twice, which changes nothing here.
            if (matches(mark.symbol)) cells.filled[mark.y * width + mark.x] = true;
        }
        return cells;
    }

    /// Each symbol in use, with the line that it is first seen on.
    const std::map<char, Node>& Symbols() const { return symbols; }

private:
    struct Mark {
        char symbol;
        int x;
        int y;
    };

    void AddLayer(const Node& layer) {
        std::vector<std::string> rows;
        std::istringstream text(layer.AsString());
        for (std::string row; std::getline(text, row);) rows.push_back(row);
        height = std::max(height, static_cast<int>(rows.size()));

        Node::Place place = layer.Where();
        // Text runs from the top down but y runs up, so the count starts at this layer's own
        // number of rows. Three rows get y 2, 1 and 0, which puts the last row of each layer at
        // the bottom whatever its height.
        int y = static_cast<int>(rows.size());
        for (const std::string& row : rows) {
            --y;
            // Counted before use: the first row is taken to stand one line below the layer's own
            // place.
            ++place.line;
            width = std::max(width, static_cast<int>(row.size()));
            for (int x = 0; x < std::ssize(row); ++x) {
                if (IsBlank(row[x])) continue;
                marks.push_back({row[x], x, y});
                if (!symbols.contains(row[x])) symbols[row[x]] = Node::Null(place);
            }
        }
    }

    int width = 0;
    int height = 0;
    std::vector<Mark> marks;
    std::map<char, Node> symbols;
};

/// The bottom middle of each filled cell, from left to right.
std::vector<Vec2> Footholds(const Cells& cells) {
    // Goes column by column, and upwards within one, so the first point is the lowest filled cell
    // of the leftmost filled column. Cells (2, 0) and (1, 3) give (1.5, 3) and then (2.5, 0).
    std::vector<Vec2> points;
    for (int x = 0; x < cells.width; ++x) {
        for (int y = 0; y < cells.height; ++y) {
            if (cells.At(x, y)) points.push_back(Vec2(static_cast<float>(x), static_cast<float>(y)) + kBottomMiddle);
        }
    }
    return points;
}

/// Hands the cells to every receiver in a tree; false when it has none.
bool GiveCells(GameObject& tree, const Cells& cells) {
    bool given = false;
    tree.ForEachInTree([&](GameObject& object) {
        for (Component* component : object.Components()) {
            auto* receiver = dynamic_cast<CellReceiver*>(component);
            if (receiver) receiver->SetCells(cells);
            // No early exit: a tree may hold several receivers, and each gets the same cells.
            given |= receiver != nullptr;
        }
    });
    return given;
}

// Builds a new map and leaves the given one as it is. The place is carried over, so that a later
// fault still points into the document.
Node Without(const Node& map, std::string_view key) {
    std::vector<Node::Entry> entries(map.Entries().begin(), map.Entries().end());
    std::erase_if(entries, [key](const Node::Entry& entry) { return entry.key == key; });
    return Node::Map(std::move(entries), map.Where());
}

class MapPlacer {
public:
    MapPlacer(Builder& builder, GameObject& holder, Vec2 origin) : builder(builder), holder(holder), origin(origin) {}

    // A meaning does one of three things with its cells: it moves an object that exists already,
    // makes one object that takes them together, or makes one object per cell.
    void Place(const Node& meaning, const Cells& cells) {
        const Node definition = ResolveObject(meaning);
        if (const Node moved = definition["move"]) {
            const Vec2 offset = definition["at"] ? definition["at"].AsVec2() : Vec2();
            // Needs at least one filled cell, which holds because PlaceMap passes only symbols
            // that were seen in the grid. With the origin at (10, 0), the first cell at (3, 2) and
            // `at` (0, 1), the object goes to (13.5, 3).
            return Find(moved).SetPosition(origin + Footholds(cells).front() + offset);
        }
        GameObject& parent = definition["parent"] ? Find(definition["parent"]) : holder;
        const Node shape = Without(definition, "parent");
        for (const Vec2 foothold : Footholds(cells)) {
            GameObject& object = World::Current().NewChild(parent);
            object.name = TemplateName(meaning);
            builder.Shape(object, shape);
            // Must follow Shape, which gives the object the components that are searched for
            // receivers. A definition with a grid of its own is tested first, so that the map's
            // cells do not replace that grid.
            const bool tookAllCells = !HasOwnCells(shape) && GiveCells(object, cells);
            // The local position that shaping left serves as an offset: (0, 0.25) on cell (4, 1)
            // with no origin gives (4.5, 1.25). An object that took the cells gets no foothold
            // added, since their coordinates already count from the origin.
            object.SetPosition(origin + object.LocalPosition() + (tookAllCells ? Vec2() : foothold));
            if (tookAllCells) return;
        }
    }

private:
    static std::string TemplateName(const Node& meaning) {
        const Node name = meaning.IsScalar() ? meaning : meaning["extends"];
        // Of several names the first one counts, and without `extends` the object's name is empty.
        return name.Items().empty() ? "" : name.Items().front().AsString();
    }

    /// Whether a definition draws a grid of its own, and so is placed like any other thing.
    static bool HasOwnCells(const Node& definition) {
        return definition.IsMap() && std::ranges::any_of(definition.Entries(), [](const Node::Entry& entry) {
                   return entry.key == "cells" || HasOwnCells(entry.value);
               });
    }

    GameObject& Find(const Node& name) const {
        // The cast relies on the GameObject type that is asked for here.
        return static_cast<GameObject&>(
            *ReadReference(TypeOf<GameObject>(), Node::Scalar(name.AsString(), name.Where()), &holder));
    }

    Builder& builder;
    GameObject& holder;
    Vec2 origin;
};

}  // namespace

void PlaceMap(Builder& builder, GameObject& holder, const Node& definition) {
    const Grid grid(definition["map"]);
    const Node legend = definition["legend"];
    MapPlacer placer(builder, holder, definition["origin"] ? definition["origin"].AsVec2() : Vec2());
    // Symbols come in the order of their character codes, not of the grid, so 'A' is placed before
    // 'b'. A `parent` or `move` that names an object from the map needs that object to be made by
    // then.
    for (const auto& [symbol, firstUse] : grid.Symbols()) {
        const char wanted = symbol;
        const Node& place = firstUse;
        // One attempt per symbol, so a fault in one legend entry does not keep the other symbols
        // from being placed.
        Library::Current().Attempt([&] {
            const Node meanings = legend[std::string(1, wanted)];
            if (!meanings) place.Fail(fmt::format("'{}' is not in the legend", wanted));
            const Cells cells = grid.Where([wanted](char found) { return found == wanted; });
            for (const Node& meaning : meanings.Items()) placer.Place(meaning, cells);
        });
    }
}

Cells Cells::FromContent(const Node& node) {
    // Which symbol fills a cell makes no difference here; only blanks stay empty.
    return Grid(node).Where([](char) { return true; });
}

GameObject& BuildScene(const Node& definition) {
    GameObject& holder = World::Current().NewDormant();
    Builder builder;
    Library::Current().Attempt([&] {
        const Node scene = ResolveScene(definition);
        // Listed objects come before the map, whose legend can then move them or use them as
        // parents.
        builder.ShapeChildren(holder, scene["objects"]);
        PlaceMap(builder, holder, scene);
    });
    // Outside the attempt, so it also runs after a fault, and the caller gets a holder either way.
    builder.Finish();
    return holder;
}

}  // namespace engine
