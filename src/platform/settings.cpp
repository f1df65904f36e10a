/*
 * Looks up settings by dotted path in two parsed files, the override first and then the shipped
 * one. Content faults are logged and turned into blanks, as warnings for the override and as
 * errors for the shipped file.
 */
#include "platform/settings.h"

#include "engine/core/log.h"
#include "engine/core/values.h"
#include "platform/files.h"

namespace platform {

using namespace engine;

namespace {

Node Load(const std::filesystem::path& folder, Log::Level faultLevel) {
    const std::filesystem::path path = folder / Settings::kFileName;
    try {
        return Node::Parse(Files::Read(path).value_or(""), path);
    } catch (const ContentError& fault) {
        Log::Write(faultLevel, fault.what());
        return {};
    }
}

Node Find(const Node& node, std::string_view key) {
    if (!node || !node.IsMap()) return {};
    const size_t dot = key.find('.');
    // For "timeServer.host" this takes the node at "timeServer" and searches it for "host". A step
    // that is not a map ends the search with an empty node.
    return dot == std::string_view::npos ? node[key] : Find(node[key.substr(0, dot)], key.substr(dot + 1));
}

template <class Value>
std::optional<Value> Read(const Node& node, Log::Level faultLevel) {
    if (!node) return std::nullopt;
    try {
        Value value{};
        ReadValue(value, node, nullptr);
        return value;
    } catch (const ContentError& fault) {
        Log::Write(faultLevel, fault.what());
        return std::nullopt;
    }
}

}  // namespace

Settings::Settings(const std::filesystem::path& contentFolder, const std::filesystem::path& dataFolder)
    : shipped(Load(contentFolder, Log::Level::Error)), overrides(Load(dataFolder, Log::Level::Warning)) {}

template <class Value>
Value Settings::Get(std::string_view key) const {
    // An override that is present but cannot be read as a Value is warned about, and then the
    // shipped value is used as if there were no override.
    if (const auto value = Read<Value>(Find(overrides, key), Log::Level::Warning)) return *value;
    const Node node = Find(shipped, key);
    if (!node) Log::Error("{} has no '{}'", kFileName, key);
    return Read<Value>(node, Log::Level::Error).value_or(Value());
}

std::string Settings::GetString(std::string_view key) {
    return Instance().Get<std::string>(key);
}
int Settings::GetInt(std::string_view key) {
    return Instance().Get<int>(key);
}

}  // namespace platform
