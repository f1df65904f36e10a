#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A fault in a content file; its text reads "file:line: cause".
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A piece of a YAML document that knows where it came from. Immutable and cheap to copy.
/// Reading one as what it is not throws a `ContentError`.
class Node {
public:
    struct Entry;

    /// Where a node was written.
    struct Place {
        std::shared_ptr<const std::string> file;
        int line;
    };

    /// A node that is absent.
    Node() = default;

    static Node Parse(const std::string& yaml, const std::string& fileName);
    static Node Null(Place place);
    static Node Scalar(std::string text, Place place = {});
    static Node List(std::vector<Node> items, Place place = {});
    static Node Map(std::vector<Entry> entries, Place place = {});

    /// Whether it was written at all; an empty value or `~` was.
    explicit operator bool() const { return data != nullptr; }
    bool IsNull() const;
    bool IsScalar() const;
    bool IsList() const;
    bool IsMap() const;

    const std::string& AsString() const;
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    Vec2 AsVec2() const;
    Color AsColor() const;

    /// A list's items. A null node has none, and any other stands for a list of itself.
    std::span<const Node> Items() const;
    /// A map's entries in file order. A null node has none.
    std::span<const Entry> Entries() const;
    /// A map's value, absent when there is no such key.
    Node operator[](std::string_view key) const;
    /// Fails on a key that is not one of these, which is most likely a misspelling.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    Place Where() const;
    [[noreturn]] void Fail(std::string_view cause) const;

private:
    struct Data;

    explicit Node(Data contents);

    std::shared_ptr<const Data> data;
};

struct Node::Entry {
    std::string key;
    Node value;
};

/// `base` with `overrides` laid over it: maps merge key by key, and anything else is replaced.
Node Merge(const Node& base, const Node& overrides);

}  // namespace engine
