/*
 * Turns content entries into tagged texts and finds them again by tag. A table that is live in a
 * scene is preferred, and the one on the template serves otherwise. Both are searched in the same
 * way, so a tag without an entry gives a blank text and no error.
 */
#include "foundation/text/fixed_texts.h"

#include <algorithm>

#include "engine/core.h"

namespace game {
using namespace engine;

namespace {

constexpr std::string_view kTableTemplate = "fixed_texts";

}  // namespace

StaticSource StaticSource::FromContent(const Node& node) {
    // A bare key leaves Secondkey at its zero value, which is ExitGame, so in a table such an
    // entry would answer to that tag.
    if (!node.IsMap()) return {ModalSource::FromContent(node)};
    if (node.Entries().size() != 1) node.Fail("expected one tag and its text key");
    const Node::Entry& entry = node.Entries().front();
    StaticSource source{ModalSource::FromContent(entry.value)};
    ReadValue(source.Secondkey, Node::Scalar(entry.key, node.Where()), nullptr);
    return source;
}

StaticSource StaticTranslatesManager::getSource(srcTag key) const {
    const auto found = std::ranges::find(staticSources, key, &StaticSource::Secondkey);
    return found == staticSources.end() ? StaticSource() : *found;
}

void StaticTranslatesManager::OnStart() {
    Owner().KeepAcrossScenes();
}

StaticSource FixedText(srcTag key) {
    const Ref<StaticTranslatesManager> live = FindFirst<StaticTranslatesManager>();
    return (live ? live : FindTemplate(kTableTemplate)->Get<StaticTranslatesManager>())->getSource(key);
}

DESCRIBE_ENUM(srcTag, ExitGame, ExitGameQuestion, yes, no, ChooseLevel, PlayLevel, Play, Return, LeaderB, googleConnect,
              retry, menu, notPassed, ToSurv, ResetParams, ResetDesc, nec, tane, saving, SaveParams, Cancel, CancelDesc,
              NotLearned, Level, Money, Day, Sivi, SiviCake, Pibbo, HealthPotion, ImmortalPotion, ManaPotion, Dovan,
              version, Unlock, lvl);
DESCRIBE(StaticTranslatesManager, FIELDS(staticSources));

}  // namespace game
