/*
 * Turns text keys into text through one table per language, filled from the "text" documents on
 * first request and kept from then on. A key is checked once, when content is read, but its text
 * is looked up at each call.
 */
#include "engine/content/phrase.h"

#include <fmt/core.h>

#include "engine/content/library.h"

namespace engine {

Phrase Phrase::FromContent(const Node& node) {
    const std::string& key = node.AsString();
    if (!SystemOf<Phrasebook>().TableOf(Phrasebook::kKeyLanguage).contains(key)) {
        node.Fail(fmt::format("unknown text key '{}'", key));
    }
    return Phrase(key);
}

const std::string& Phrase::In(std::string_view languageCode) const {
    static const std::string kNone;
    if (key.empty()) return kNone;
    const Phrasebook::Table& table = SystemOf<Phrasebook>().TableOf(languageCode);
    const auto found = table.find(key);
    return found == table.end() ? kNone : found->second;
}

const Phrasebook::Table& Phrasebook::TableOf(std::string_view languageCode) {
    if (const auto found = tables.find(languageCode); found != tables.end()) return found->second;
    // Entered before anything is read, so a language without a document stays as an empty table
    // and is not looked for again.
    Table& table = tables[std::string(languageCode)];
    Library& library = Library::Current();
    if (!library.Has("text", languageCode)) return table;
    library.Attempt([&] {
        const Node document = library.Load("text", Node::Scalar(std::string(languageCode)));
        for (const Node::Entry& entry : document.Entries()) {
            // The right side is evaluated first, so an entry that throws leaves no key behind.
            library.Attempt([&] { table[entry.key] = entry.value.AsString(); });
        }
    });
    return table;
}

}  // namespace engine
