/*
 * Keeps the content documents by kind and name, and the templates built from them. The constructor
 * only lists the files; Load parses one when it is first asked for, and FindTemplate turns a
 * template document into a dormant object that later calls share. Faults in content are thrown as
 * ContentError and end in Attempt, which logs them and lets the caller go on.
 */
#include "engine/content/library.h"

#include <fstream>
#include <sstream>

#include "engine/content/builder.h"
#include "engine/content/definitions.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

Library::Library(std::filesystem::path root) : root(std::move(root)) {
    for (const char* kind : {"templates", "scenes", "animations", "text"}) Index(kind);
}

void Library::Index(const std::string& kind) {
    Shelf& shelf = shelves[kind];
    // With this argument a missing folder gives an empty shelf instead of an exception.
    std::error_code noSuchFolder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / kind, noSuchFolder)) {
        if (entry.path().extension() != ".yaml") continue;
        const std::string path = entry.path().lexically_relative(root).string();
        // Subfolders do not count towards the name: "templates/cave/door.yaml" and
        // "templates/town/door.yaml" are both "door", and the one met first stays.
        const auto [other, isNew] = shelf.emplace(entry.path().stem().string(), Document{path});
        if (isNew) continue;
        const std::string fault = fmt::format("{}:1: has the same name as {}", path, other->second.relativePath);
        Attempt([&] { throw ContentError(fault); });
    }
}

void Library::Add(const std::string& kind, const std::string& name, const std::string& yaml) {
    const std::string path = fmt::format("{}/{}.yaml", kind, name);
    shelves[kind][name] = {path, Node::Parse(yaml, path)};
}

bool Library::Has(std::string_view kind, std::string_view name) const {
    const auto shelf = shelves.find(kind);
    return shelf != shelves.end() && shelf->second.contains(name);
}

std::vector<std::string> Library::Names(std::string_view kind) const {
    std::vector<std::string> names;
    if (const auto shelf = shelves.find(kind); shelf != shelves.end()) {
        for (const auto& [name, document] : shelf->second) names.push_back(name);
    }
    return names;
}

Node Library::Load(std::string_view kind, const Node& name) {
    if (!Has(kind, name.AsString())) name.Fail(fmt::format("there is no '{}' in {}/", name.AsString(), kind));
    Document& document = shelves.find(kind)->second.at(name.AsString());
    // When reading or parsing throws, nothing is stored, so the next call tries again.
    if (!document.parsed) document.parsed = LoadFile(document.relativePath);
    return document.parsed;
}

Node Library::LoadFile(const std::string& relativePath) const {
    const std::ifstream file(root / relativePath);
    if (!file) throw ContentError(relativePath + ":1: cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return Node::Parse(text.str(), relativePath);
}

Ref<GameObject> Library::FindTemplate(std::string_view name) {
    // A listed template whose reference has become empty is built anew.
    if (const auto found = templates.find(name); found != templates.end() && found->second) return found->second;
    if (!Has("templates", name)) return nullptr;

    // Listed before its fields are read, because templates may name each other.
    GameObject& object = World::Current().NewDormant();
    object.name = name;
    templates[object.name] = object;
    Builder builder;
    Attempt([&] { builder.Shape(object, ResolveObject(Load("templates", Node::Scalar(object.name)))); });
    // Runs even when shaping failed, so the components attached by then still get their fields.
    // The object is returned and stays listed in that case too.
    builder.Finish();
    return object;
}

void Library::ForgetTemplateDocuments() {
    // Only the parsed trees go. The paths stay for Load to read again, and templates already built
    // are untouched.
    for (auto& [name, document] : shelves["templates"]) document.parsed = {};
}

void Library::Attempt(FunctionRef<void()> step) {
    try {
        step();
    } catch (const ContentError& fault) {
        // A fault in a base comes up again for each document that extends it; the set lets the
        // same message through once. Other kinds of exception pass on to the caller.
        if (faults.insert(fault.what()).second) Log::Error("{}", fault.what());
    }
}

}  // namespace engine
