#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace game {

/// The sections of a packed level, each its tag and then its values. Empty sections are left out.
std::vector<std::vector<std::string>> ReadPackedSections(const std::string& state);

/// Makes a coin or an enemy known to the packer, by a link that is the same each time its level loads.
class SmartPackerHandler : public engine::Component {
public:
    std::string uniqLink;
    bool isEnemy = false;

    /// The link comes from `overridePoint`, or from the object's position when that is zero.
    void Begin(bool enemy, engine::Vec2 overridePoint = {});
};

/// Packs a running level into one preference when the application is put away, and unpacks it once that level has
/// loaded again. It ships switched off.
class SmartPackerManager : public engine::Component {
public:
    struct SmartPackerData {
        std::string uniqLink;
        bool isEnemy = false;
        /// Empty once the coin is taken or the enemy gone, which is what gets packed.
        engine::Ref<SmartPackerHandler> handler;
    };

    /// The preference that holds the build index of the packed level.
    static constexpr std::string_view kSceneKey = "_LoadedScene";

    static inline bool USE_PACKAGE_SYSTEM = false;
    static inline engine::Ref<SmartPackerManager> manager;
    /// An unpacking is pending.
    static inline bool waitForLoading = false;

    std::vector<SmartPackerData> handlers;

    /// Makes this the level's packer.
    void Begin();
    static void AddToManager(SmartPackerHandler& handler);
    /// Null when no record has that link.
    const SmartPackerData* GetDataByLink(std::string_view uniqLink) const;

    static void SaveAllData();
    /// Marks an unpacking as pending; `LoadSavedGame` carries it out.
    static void LoadAllData();
    static void LoadSavedGame(int levelLoaded);

private:
    /// What follows a section's tag.
    using Values = std::span<const std::string>;

    friend std::vector<std::vector<std::string>> ReadPackedSections(const std::string& state);

    static constexpr std::string_view kStateKey = "SaveString";
    static constexpr char kBetweenSections = '|';
    static constexpr char kBetweenValues = ':';
    /// By the number of their category in the level's statistics.
    static constexpr std::string_view kStatisticsTags[] = {"meta-coins", "meta-enemies", "meta-items", "meta-secrets"};

    std::string Pack() const;

    engine::Routine Restore();
    void Unpack();
    void ApplySection(std::string_view tag, Values values);
    void GetAndDestroy(std::string_view uniqLink);
    void GetAndMove(Values values);
    static void ApplyPosition(Values values);
    static void ApplyCharacter(Values values);
    static void ApplyStatistics(int category, Values values);
    static void ApplyState(Values values);
};

}  // namespace game
