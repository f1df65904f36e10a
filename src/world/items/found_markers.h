#pragma once

#include <string>

#include "engine/core.h"

// Components that count what the player has found, or keep it from coming back.

namespace game {

/// Counts one found item when its object goes.
class ItemCatch : public engine::Component {
private:
    void OnDestroy() override;
};

/// Marks an object as a secret. Counting it is left to the pickup or the breakable.
class SecretCatch : public engine::Component {};

/// An object that stays gone once `DestroyByTotal` has set the preference `link`.
class TotalDestroy : public engine::Component {
public:
    std::string link;

    void DestroyByTotal();

private:
    void OnEnable() override;
};

/// An object that stays gone once something else has set the preference `prefLink`.
class DestoyByPreffs : public engine::Component {
public:
    std::string prefLink;

private:
    void OnEnable() override;
};

}  // namespace game
