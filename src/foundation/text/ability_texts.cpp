/*
 * Reads one ability's level descriptions from content, checks that the number of keys fits, and
 * registers the component that lists the abilities.
 */
#include "foundation/text/ability_texts.h"

#include "engine/core.h"

namespace game {

abilityTranslateSource abilityTranslateSource::FromContent(const engine::Node& node) {
    if (node.Entries().size() != 1) node.Fail("expected one ability and its text keys");
    const engine::Node::Entry& entry = node.Entries().front();
    const auto keys = entry.value.Items();
    if (keys.size() != 1 && keys.size() != kLevelCount) node.Fail("expected one text key, or one for each level");

    abilityTranslateSource source{.abilityName = entry.key};
    for (std::size_t level = 0; level < kLevelCount; ++level) {
        // With one key the remainder is 0 at each level, so all five share it; with five, level 3
        // takes keys[3].
        source.TranslatesDesc[level] = Vault::FromContent(keys[level % keys.size()]);
    }
    return source;
}

DESCRIBE(UIAbilityTranslatesSystem, FIELDS(abilityTranslateSources));

}  // namespace game
