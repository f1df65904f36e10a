/*
 * Writes the controls page afresh when the component is enabled. Each block loads the settings,
 * puts its title into its text object and has its lines append to that same object in list order.
 * Keys come from the stored bindings at that moment, so a rebinding shows the next time the page
 * is enabled.
 */
#include "foundation/input/controls_help.h"

#include "engine/core.h"
#include "engine/ui/text.h"
#include "foundation/input/button_names.h"

namespace game {
using namespace engine;

namespace {

const std::string& InPageLanguage(const ModalSource& text, const SettingsData& data) {
    return data.lang != 0 ? text.rus : text.eng;
}

}  // namespace

std::string UIInputTutorial::InputUIKey::GetNameOfButton(std::string_view name) {
    return std::string(PadButtonName(name, "Unknown"));
}

void UIInputTutorial::InputUIKey::GenerateKey(Text& parentBlock, const SettingsData& data) const {
    std::string button = InPageLanguage(customKey, data);
    // Only a custom name that is empty in the page's language gives way to the bound button's
    // name.
    if (button.empty()) button = GetNameOfButton(KeyName(KeyBindings::Get(keyID, BindingSet::Gamepad)));
    const std::string keys =
        fmt::format("<b>{}/{}</b>", KeyName(KeyBindings::Get(keyID, BindingSet::Keyboard)), button);
    const std::string& name = InPageLanguage(label, data);
    parentBlock.text += fmt::format("{} : {}\n\n", leftSideHeader ? name : keys, leftSideHeader ? keys : name);
}

void UIInputTutorial::InputUIBlank::Initialize() const {
    const SettingsData data = SettingsPackage::Load();
    // Assigned, not appended, so that enabling the page again replaces the old lines instead of
    // doubling them.
    parentBlock->text = fmt::format("<b><size=\"26\">{}</size></b>\n\n", InPageLanguage(keyGroup, data));
    for (const InputUIKey& line : inputs) line.GenerateKey(*parentBlock, data);
}

void UIInputTutorial::OnEnable() {
    for (const InputUIBlank& block : inputs) block.Initialize();
}

DESCRIBE(UIInputTutorial::InputUIKey, FIELDS(keyID, label, customKey, leftSideHeader));
DESCRIBE(UIInputTutorial::InputUIBlank, FIELDS(keyGroup, parentBlock, inputs));
DESCRIBE(UIInputTutorial, FIELDS(inputs));

}  // namespace game
