/*
 * Counts found items as their objects go, and removes objects whose preference is already set each
 * time they are enabled.
 */
#include "world/items/found_markers.h"

#include "interface/results/level_info.h"
#include "platform/preferences.h"

namespace game {
using namespace engine;
using platform::Preferences;
namespace {

void RemoveIfSet(GameObject& object, const std::string& key) {
    // An object without a key is never removed.
    if (!key.empty() && Preferences::GetInt(key) > 0) object.Destroy();
}

}  // namespace

DESCRIBE(ItemCatch);
DESCRIBE(SecretCatch);

void ItemCatch::OnDestroy() {
    // When the scene is unloaded, the statistics may have gone first.
    if (UILevelInfo::levelInfo) UILevelInfo::AddData(UILevelInfo::kItems, 1);
}

DESCRIBE(TotalDestroy, FIELDS(link), METHODS(DestroyByTotal));

void TotalDestroy::OnEnable() {
    RemoveIfSet(Owner(), link);
}

void TotalDestroy::DestroyByTotal() {
    // Only records the fact; the object itself stays until it is next enabled.
    if (!link.empty()) Preferences::SetInt(link, 1);
}

DESCRIBE(DestoyByPreffs, FIELDS(prefLink));

void DestoyByPreffs::OnEnable() {
    RemoveIfSet(Owner(), prefLink);
}

}  // namespace game
