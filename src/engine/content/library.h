#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/function_ref.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/core/system.h"

namespace engine {

class GameObject;

/// The content folder. Its documents are known by kind (the top folder: "templates", "scenes", "animations", "text")
/// and by file name, so a name that comes from outside is only ever looked up, never used as a path.
class Library : public System {
public:
    explicit Library(std::filesystem::path root);

    static Library& Current() { return SystemOf<Library>(); }

    const std::filesystem::path& Root() const { return root; }

    /// Adds a document that has no file, or stands in for one. For tests.
    void Add(const std::string& kind, const std::string& name, const std::string& yaml);
    bool Has(std::string_view kind, std::string_view name) const;
    std::vector<std::string> Names(std::string_view kind) const;
    /// The document that `name` names; throws at that node's place when there is none.
    Node Load(std::string_view kind, const Node& name);
    /// A document by its path below the root, such as "physics.yaml".
    Node LoadFile(const std::string& relativePath) const;

    /// The dormant tree of a template, built on first use; empty when there is no such template.
    Ref<GameObject> FindTemplate(std::string_view name);
    /// Lets go of the templates' parsed documents. A built template no longer needs its own, and the few that a new
    /// one extends are read again.
    void ForgetTemplateDocuments();

    /// Runs one step of loading. A fault in it is logged, each only once, and loading goes on so that all are found.
    void Attempt(FunctionRef<void()> step);
    int FaultCount() const { return static_cast<int>(faults.size()); }

private:
    struct Document {
        std::string relativePath;
        Node parsed;
    };

    using Shelf = std::map<std::string, Document, std::less<>>;

    void Index(const std::string& kind);

    std::filesystem::path root;
    std::map<std::string, Shelf, std::less<>> shelves;
    std::map<std::string, Ref<GameObject>, std::less<>> templates;
    std::set<std::string> faults;
};

}  // namespace engine
