/*
 * Serves preferences from a map filled at construction. Setters note each altered key in
 * `changed`, and `Save` hands those keys with the map to `PreferenceFile`. The static functions
 * all work on the current instance.
 */
#include "platform/preferences.h"

#include "engine/core/log.h"
#include "platform/preference_file.h"

namespace platform {

// `file` is declared before `values` and so is built first; the other order would call `Load` on a
// null pointer.
Preferences::Preferences(const std::filesystem::path& path)
    : file(std::make_unique<PreferenceFile>(path)), values(file->Load()) {}

Preferences::~Preferences() {
    Save();
}

template <class T>
const T* Preferences::Get(std::string_view key) const {
    const auto entry = values.find(key);
    // `get_if` gives null for a value of another type, so callers treat it just like a missing
    // key.
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const auto* value = Instance().Get<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const auto* value = Instance().Get<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const auto* value = Instance().Get<std::string>(key);
    return value ? *value : std::string(fallback);
}

std::optional<Preferences::Value> Preferences::Find(std::string_view key) {
    const auto entry = Instance().values.find(key);
    if (entry == Instance().values.end()) return std::nullopt;
    return entry->second;
}

bool Preferences::Has(std::string_view key) {
    return Instance().values.contains(key);
}

void Preferences::SetInt(std::string_view key, int value) {
    Instance().Set(key, value);
}
void Preferences::SetFloat(std::string_view key, float value) {
    Instance().Set(key, value);
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    Instance().Set(key, std::string(value));
}

void Preferences::Set(std::string_view key, Value value) {
    const auto entry = values.find(key);
    // Variants compare type as well as value, so setting 1.0f over the integer 1 counts as a
    // change.
    if (entry != values.end() && entry->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed.emplace(key);
}

void Preferences::DeleteAll() {
    Preferences& store = Instance();
    // The keys must be noted before the map is cleared, since a changed key without a value is
    // what `Store` deletes.
    for (const auto& [key, value] : store.values) store.changed.insert(key);
    store.values.clear();
}

void Preferences::Save() {
    Preferences& store = Instance();
    if (store.changed.empty()) return;
    try {
        store.file->Store(store.values, store.changed);
        // Skipped when `Store` throws, so the keys remain for the next attempt.
        store.changed.clear();
        store.failing = false;
    } catch (const PreferenceFile::Failure& failure) {
        if (!store.failing) engine::Log::Warning("Cannot save the preferences: {}", failure.what());
        store.failing = true;
    }
}

}  // namespace platform
