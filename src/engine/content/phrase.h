#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/node.h"
#include "engine/core/system.h"

namespace engine {

/// A text key, which stands for one text in every language.
class Phrase {
public:
    Phrase() = default;
    explicit Phrase(std::string key) : key(std::move(key)) {}

    static Phrase FromContent(const Node& node);

    explicit operator bool() const { return !key.empty(); }
    const std::string& Name() const { return key; }
    /// Empty when that language does not have it.
    const std::string& In(std::string_view languageCode) const;

private:
    std::string key;
};

/// The tables under text/, each read when it is first needed.
class Phrasebook : public System {
public:
    /// The language whose table says which keys there are.
    static constexpr std::string_view kKeyLanguage = "en";

    using Table = std::unordered_map<std::string, std::string>;

    const Table& TableOf(std::string_view languageCode);

private:
    std::map<std::string, Table, std::less<>> tables;
};

}  // namespace engine
