/*
 * Holds parsed content as a tree of shared, immutable values, converts them to typed ones and lays
 * one tree over another. A Node is only a pointer to its Data: no pointer means absent, which
 * differs from a null that was written. The typed readers go through AsString, Items and Entries,
 * which check the kind, and every fault ends in Fail, which puts the node's place before the
 * cause. Merge builds new nodes and leaves both of its inputs as they were.
 */
#include "engine/core/node.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

namespace engine {
namespace {

enum class Kind { Null, Scalar, List, Map };

// Succeeds only if the number takes up the whole text: "12px" stops at the p and is refused, as
// are an empty text and a leading space or plus sign.
template <class Number, class... Options>
bool ParseWhole(std::string_view text, Number& number, Options... options) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, options...);
    return error == std::errc() && stop == end;
}

}  // namespace

// Only the member that matches the kind is filled; the others stay empty.
struct Node::Data {
    Kind kind;
    Place place;
    std::string text;
    std::vector<Node> items;
    std::vector<Entry> entries;
};

Node::Node(Data contents) : data(std::make_shared<const Data>(std::move(contents))) {}

Node Node::Null(Place place) {
    return Node({.kind = Kind::Null, .place = std::move(place)});
}

Node Node::Scalar(std::string text, Place place) {
    return Node({.kind = Kind::Scalar, .place = std::move(place), .text = std::move(text)});
}

Node Node::List(std::vector<Node> items, Place place) {
    return Node({.kind = Kind::List, .place = std::move(place), .items = std::move(items)});
}

Node Node::Map(std::vector<Entry> entries, Place place) {
    return Node({.kind = Kind::Map, .place = std::move(place), .entries = std::move(entries)});
}

bool Node::IsNull() const {
    return !data || data->kind == Kind::Null;
}

bool Node::IsScalar() const {
    return data && data->kind == Kind::Scalar;
}

bool Node::IsList() const {
    return data && data->kind == Kind::List;
}

bool Node::IsMap() const {
    return data && data->kind == Kind::Map;
}

// The reference points into the shared data, so it holds for as long as some Node still shares
// that data.
const std::string& Node::AsString() const {
    if (!IsScalar()) Fail("expected a single value");
    return data->text;
}

bool Node::AsBool() const {
    if (AsString() != "true" && AsString() != "false") Fail(fmt::format("'{}' is not true or false", AsString()));
    return AsString() == "true";
}

int Node::AsInt() const {
    int number = 0;
    if (!ParseWhole(AsString(), number)) Fail(fmt::format("'{}' is not a whole number", AsString()));
    return number;
}

float Node::AsFloat() const {
    float number = 0;
    // from_chars also reads "inf" and "nan", which must not get through as numbers.
    if (!ParseWhole(AsString(), number) || !std::isfinite(number))
        Fail(fmt::format("'{}' is not a number", AsString()));
    return number;
}

Vec2 Node::AsVec2() const {
    // A single value serves for both axes: 2 gives (2, 2).
    if (IsScalar()) return {AsFloat(), AsFloat()};
    if (Items().size() != 2) Fail("expected [x, y]");
    return {Items()[0].AsFloat(), Items()[1].AsFloat()};
}

Color Node::AsColor() const {
    constexpr std::size_t kOpaqueLength = sizeof "#rrggbb" - 1;
    constexpr std::size_t kFullLength = sizeof "#rrggbbaa" - 1;
    // With the alpha added, both forms go through one path: "#ff8000" is read as ff8000ff, which
    // gives red 1, green 128 / 255, blue 0 and alpha 1.
    const std::string text = AsString().size() == kOpaqueLength ? AsString() + "ff" : AsString();
    std::uint32_t bits = 0;
    if (text.size() != kFullLength || text[0] != '#' || !ParseWhole(text.substr(1), bits, 16)) {
        Fail(fmt::format("'{}' is not a colour", AsString()));
    }
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 0xff; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

std::span<const Node> Node::Items() const {
    if (IsNull()) return {};
    // For anything but a list the span points at this very Node, not at the shared data, so it
    // must not outlive the object it was asked of.
    return IsList() ? std::span(data->items) : std::span(this, 1);
}

std::span<const Node::Entry> Node::Entries() const {
    if (IsNull()) return {};
    if (!IsMap()) Fail("expected keys with values");
    return data->entries;
}

Node Node::operator[](std::string_view key) const {
    const auto entries = Entries();
    const auto found = std::ranges::find(entries, key, &Entry::key);
    // An absent node has no entries, so lookups can be chained through keys that are missing. On a
    // scalar or a list, Entries has already thrown.
    return found == entries.end() ? Node() : found->value;
}

void Node::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : Entries()) {
        // Failing on the value makes the message carry the value's line.
        if (std::ranges::find(keys, key) == keys.end()) value.Fail(fmt::format("unknown key '{}'", key));
    }
}

Node::Place Node::Where() const {
    return data ? data->place : Place{};
}

void Node::Fail(std::string_view cause) const {
    const Place place = Where();
    throw ContentError(place.file ? fmt::format("{}:{}: {}", *place.file, place.line, cause) : std::string(cause));
}

Node Merge(const Node& base, const Node& overrides) {
    // Only an absent node leaves the base alone. A written null goes on to the next line and
    // replaces it.
    if (!overrides) return base;
    if (!base.IsMap() || !overrides.IsMap()) return overrides;
    std::vector<Node::Entry> entries(base.Entries().begin(), base.Entries().end());
    for (const Node::Entry& entry : overrides.Entries()) {
        // "tags+: [c]" over "tags: [a, b]" gives [a, b, c]. A key that is just "+" is an ordinary
        // one.
        const bool appends = entry.key.ends_with('+') && entry.key.size() > 1;
        const std::string key = entry.key.substr(0, entry.key.size() - (appends ? 1 : 0));
        const auto found = std::ranges::find(entries, key, &Node::Entry::key);
        if (found == entries.end()) {
            // The entry keeps its key as written, with any '+', and so can still append when the
            // result is itself laid over another base.
            entries.push_back(entry);
        } else if (appends) {
            // Items lets either side be a single value, or a null that adds nothing.
            std::vector<Node> items(found->value.Items().begin(), found->value.Items().end());
            items.insert(items.end(), entry.value.Items().begin(), entry.value.Items().end());
            found->value = Node::List(std::move(items), entry.value.Where());
        } else {
            found->value = Merge(found->value, entry.value);
        }
    }
    return Node::Map(std::move(entries), overrides.Where());
}

}  // namespace engine
