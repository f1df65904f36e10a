#pragma once

#include <vector>

#include "engine/core/component.h"
#include "foundation/text/translated_text.h"

namespace game {

/// The texts that code asks for by tag.
// clang-format off
enum class srcTag {
    ExitGame, ExitGameQuestion, yes, no,
    ChooseLevel, PlayLevel, Play, Return,               // The level map's difficulty window.
    LeaderB, googleConnect, retry, menu,                // The leaderboard, when not signed in
    notPassed, ToSurv,                                  // and before survival was completed.
    ResetParams, ResetDesc,                             // Resetting the key bindings.
    nec, tane,                                          // Buying an upgrade: header and question.
    saving, SaveParams, Cancel, CancelDesc,             // Leaving the settings.
    NotLearned, Level,                                  // An ability's level in the upgrade window.
    Money, Day,                                         // The daily bonus and its rewards.
    Sivi, SiviCake, Pibbo, HealthPotion, ImmortalPotion, ManaPotion, Dovan,
    version,
    Unlock, lvl,                                        // An ability's level on its tile.
};
// clang-format on

/// A fixed text with its tag. Content writes a bare text key, or `{TAG: key}` in the table.
struct StaticSource : ModalSource {
    srcTag Secondkey{};

    static StaticSource FromContent(const engine::Node& node);

    ModalSource toModalSource() const { return *this; }
};

/// The table of fixed texts. Its object outlives the scene.
class StaticTranslatesManager : public engine::Component {
public:
    std::vector<StaticSource> staticSources;

    /// The first entry with that tag, or a blank one.
    StaticSource getSource(srcTag key) const;

private:
    void OnStart() override;
};

/// An entry of the live table, or of the game's own where no scene has brought one.
StaticSource FixedText(srcTag key);

}  // namespace game
