/*
 * Goes through the library's documents kind by kind and puts them to use, so that their faults
 * reach the log. ForEachDocument gives each document an Attempt of its own: a fault that escapes
 * ends the check of that document, and the next one still gets its turn.
 */
#include "engine/content/check.h"

#include <map>

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/content/builder.h"
#include "engine/content/library.h"
#include "engine/content/phrase.h"

namespace engine {
namespace {

void ForEachDocument(std::string_view kind, FunctionRef<void(const std::string&, const Node&)> check) {
    Library& library = Library::Current();
    for (const std::string& name : library.Names(kind)) {
        library.Attempt([&] { check(name, library.Load(kind, Node::Scalar(name))); });
    }
}

void CheckTemplates() {
    ForEachDocument("templates", [](const std::string& name, const Node& definition) {
        // An abstract template is checked wherever it is extended.
        const Node abstract = definition["abstract"];
        // The flag is read from the document itself, so a template that extends an abstract one is
        // still built.
        if (!abstract || !abstract.AsBool()) Library::Current().FindTemplate(name);
    });
}

void CheckAnimations() {
    ForEachDocument("animations",
                    [](const std::string& name, const Node&) { Animation::FromContent(Node::Scalar(name)); });
}

void CheckScenes() {
    std::map<int, std::string> namesByIndex;
    ForEachDocument("scenes", [&](const std::string& name, const Node& definition) {
        const Node index = definition["index"];
        // A scene without an index is not built by itself here, only as part of the scenes that
        // extend it.
        if (!index) return;
        BuildScene(definition).Destroy();
        const auto [other, isNew] = namesByIndex.emplace(index.AsInt(), name);
        // The first scene met keeps the index: if "cave" and then "town" say 3, the fault is put
        // on "town" and names "cave".
        if (!isNew) index.Fail(fmt::format("'{}' has this index too", other->second));
    });
}

void CheckTexts() {
    Library& library = Library::Current();
    Phrasebook& phrasebook = SystemOf<Phrasebook>();
    const Phrasebook::Table& keys = phrasebook.TableOf(Phrasebook::kKeyLanguage);
    ForEachDocument("text", [&](const std::string& language, const Node& document) {
        const Phrasebook::Table& table = phrasebook.TableOf(language);
        for (const auto& entry : keys) {
            if (table.contains(entry.first)) continue;
            // Each key has its own Attempt, since the failure would otherwise end the loop at the
            // first missing text.
            library.Attempt([&] { document.Fail(fmt::format("the text '{}' is missing", entry.first)); });
        }
        for (const Node::Entry& entry : document.Entries()) {
            if (keys.contains(entry.key)) continue;
            library.Attempt([&] { entry.value.Fail(fmt::format("unknown text key '{}'", entry.key)); });
        }
    });
}

}  // namespace

int CheckContent() {
    CheckAnimations();
    CheckTemplates();
    CheckScenes();
    CheckTexts();
    return Library::Current().FaultCount();
}

}  // namespace engine
