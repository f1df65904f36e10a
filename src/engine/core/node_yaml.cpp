/*
 * Turns YAML text into a Node tree by listening to the yaml-cpp parser. Each list or map being
 * read sits on a stack; its end event takes it off, makes it a Node and adds that to the
 * collection below. The bottom of the stack is never closed and receives the document's root.
 * Parse reads the first document only, and reports syntax errors as ContentError, like any other
 * fault in the content.
 */
#include <map>
#include <sstream>
#include <unordered_set>

#include <fmt/core.h>
#include <yaml-cpp/anchor.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include "engine/core/node.h"

namespace engine {
namespace {

/// Builds nodes straight from the parser's events, which is several times faster than going through its own tree.
class NodeBuilder : public YAML::EventHandler {
public:
    // One copy of the file name is shared by the places of all nodes.
    explicit NodeBuilder(const std::string& fileName) : file(std::make_shared<const std::string>(fileName)) {}

    Node Result() const { return open.front().items.empty() ? Node::Null({file, 1}) : open.front().items.front(); }
    // The parser counts lines from 0.
    Node::Place PlaceOf(const YAML::Mark& mark) const { return {file, mark.line + 1}; }

private:
    /// A list or map that is still being read; a map's items are keys and values in turn.
    struct Collection {
        Node::Place place;
        YAML::anchor_t anchor;
        std::vector<Node> items;
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Node::Null(PlaceOf(mark)), anchor); }
    // The anchored node is added as it is, so it keeps the place where it was first written.
    void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override { Add(anchors[anchor], YAML::NullAnchor); }

    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        Add(Node::Scalar(text, PlaceOf(mark)), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        // The anchor has to wait here, since the node it names exists only once the end event has
        // come.
        open.push_back({PlaceOf(mark), anchor});
    }

    void OnSequenceEnd() override {
        // Closing comes before adding, so that the finished list lands in its parent and not in
        // itself.
        Collection list = Close();
        Add(Node::List(std::move(list.items), list.place), list.anchor);
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open.push_back({PlaceOf(mark), anchor});
    }

    void OnMapEnd() override {
        const Collection map = Close();
        std::vector<Node::Entry> entries;
        // These views point into the key nodes of the closed map, which must outlive the set.
        std::unordered_set<std::string_view> keys;
        for (std::size_t i = 0; i + 1 < map.items.size(); i += 2) {
            const Node& key = map.items[i];
            const Node& value = map.items[i + 1];
            // AsString also refuses a key that is null, a list or a map. The failure names the
            // line of the second use.
            if (!keys.insert(key.AsString()).second) key.Fail(fmt::format("'{}' is given twice", key.AsString()));
            // The parser marks an empty value with the line of whatever follows it.
            entries.push_back({key.AsString(), value.IsNull() ? Node::Null(key.Where()) : value});
        }
        Add(Node::Map(std::move(entries), map.place), map.anchor);
    }

    Collection Close() {
        Collection closed = std::move(open.back());
        open.pop_back();
        return closed;
    }

    void Add(const Node& node, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) anchors[anchor] = node;
        open.back().items.push_back(node);
    }

    std::shared_ptr<const std::string> file;
    // Starts with one empty collection, the one that takes the root.
    std::vector<Collection> open{1};
    std::map<YAML::anchor_t, Node> anchors;
};

}  // namespace

Node Node::Parse(const std::string& yaml, const std::string& fileName) {
    NodeBuilder builder(fileName);
    try {
        std::istringstream stream(yaml);
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        Null(builder.PlaceOf(error.mark)).Fail(error.msg);
    }
    return builder.Result();
}

}  // namespace engine
