/*
 * Draws the story map and leads the player from an entry to a loaded scene. Redraw runs on
 * enabling and again on start; it finds the last open level, shows the entries up to it and
 * scrolls to the last one shown, which OnFrame then pulses. A choice goes through ChooseLevel,
 * ChooseDiff and the modal window, and only a yes there loads the scene. Positions handed in count
 * from 1, while `nextLevel` and `chooseLevel` are indices from 0.
 */
#include "interface/menus/level_map.h"

#include "engine/ui.h"
#include "foundation/loading/scene_loader.h"
#include "foundation/settings/settings_data.h"
#include "foundation/smart_math.h"
#include "foundation/text/fixed_texts.h"
#include "hero/char_handler.h"
#include "interface/menus/modal_window.h"
#include "interface/results/story_progress.h"

namespace game {
using namespace engine;

namespace {

constexpr float kDimmestPulse = 0.7f;

std::string ProgressOf(int position) {
    return fmt::format("{}%", RoundToInt(LevelProgress(position)));
}

}  // namespace

// Searches from the top down, so the highest open level counts even if one below it is closed.
// Position 1 is the answer when nothing higher is open, without being checked itself.
int UIMapDraw::GetLastOpenLevel() {
    int position = LEVELS_COUNT;
    while (position > 1 && !IsLevelOpen(position)) --position;
    return position;
}

void UIMapDraw::Redraw() {
    MarkLevelOpen(LEVELS_COUNT + 1);
    ShowChoices(false);
    if (heroChoice) heroChoice->SetActive(false);

    const int last = GetLastOpenLevel();
    Log::Info("{}[!!!!!!!]", last);
    NoteLastOpenLevel(last);

    nextLevel = 0;
    for (int index = 0; index < std::ssize(levels); ++index) {
        const LevelData& level = levels[index];
        const bool shown = index < last && !level.hidden;
        level.image->Owner().SetActive(shown);
        if (!shown) continue;
        level.progress->text = ProgressOf(index + 1);
        // Ends as the last entry shown, not simply the last one open: with three levels open and
        // the third hidden, it stays at index 1.
        nextLevel = index;
    }
    TurnToNextLevel();
}

/// The map is wider than the screen, so it opens where the journey goes on, and the keys start there too.
void UIMapDraw::TurnToNextLevel() {
    if (levels.empty()) return;
    const GameObject& entry = levels[nextLevel].image->Owner();
    for (const LevelData& level : levels) {
        level.image->Get<Button>()->firstFocus = level.image == levels[nextLevel].image;
    }

    const Ref<Scroll> view = entry.GetInParents<Scroll>();
    const auto viewPlace = Locate(view->Owner());
    const auto entryPlace = Locate(entry);
    // The entry's origin is turned into the view's own coordinates, and moving by its negative
    // brings the entry to the view's origin. Without both places the map stays where it is.
    if (viewPlace && entryPlace) view->MoveBy(-viewPlace->toScreen.Inverse().Point(entryPlace->toScreen.origin));
}

void UIMapDraw::OnFrame() {
    if (levels.empty()) return;
    blinkDelay -= Time::Delta();
    if (blinkDelay < 0) blinkDelay = blinkTimer;
    const float phase = SmartMath::Percent(blinkTimer, blinkDelay) / 100;
    Image& entry = *levels[nextLevel].image;
    // The phase falls from 1 to 0 over a period, so the sum goes from 1.2 down to 0.7 at the
    // middle and up again. With a period of 3 seconds the entry is dimmest when 1.5 are left.
    entry.color = kWhite.WithAlpha(std::abs(phase - 0.5f) + kDimmestPulse);

    cursor->Owner().SetActive(nextLevel != LEVELS_COUNT);
    cursor->MoveTo(*entry.Owner().Children().front());
}

void UIMapDraw::ShowChoices(bool shown) {
    levelSettings->SetActive(shown);
    diffChoice->SetActive(shown);
}

void UIMapDraw::ChooseLevel(int level) {
    if (level < 1 || level > std::ssize(levels)) return Log::Warning("The map has no level {}", level);
    // The range check above is what lets the later steps use this index: level 5 is kept as 4, and
    // the question adds the 1 back.
    chooseLevel = level - 1;
    chosenName->text = fmt::format("{}. {}", level, Translate(levels[chooseLevel].name));
    chosenProgress->text = ProgressOf(level);
    ShowChoices(true);
}

void UIMapDraw::ChooseCharacter(int /*ID*/) {
    if (heroChoice) heroChoice->SetActive(false);
    diffChoice->SetActive(true);
}

void UIMapDraw::ChooseDiff(int diff) {
    ShowChoices(false);
    // Set before the question is asked, so the difficulty stays as chosen even if the player then
    // answers no.
    CharChoice::SetDifficult(diff);
    ModalSource question = FixedText(srcTag::PlayLevel);
    question.Append(fmt::format(" {}?", chooseLevel + 1));
    UIModalWindow::ShowModal([map = Ref(this)](bool value) { map->ModalCallback(value); },
                             FixedText(srcTag::ChooseLevel), question, FixedText(srcTag::Play),
                             FixedText(srcTag::Return), SettingsPackage::Load().StrLang);
}

void UIMapDraw::ModalCallback(bool value) {
    if (value) LoadingSceneManager::LoadScene(levels.at(chooseLevel).levelID);
}

void OpenLevelMap::OpenLevel() {
    if (handler) MarkLevelOpen(handler->openLevelID);
}

DESCRIBE(UIMapDraw::LevelData, FIELDS(name, image, progress, levelID, hidden));
DESCRIBE(UIMapDraw,
         FIELDS(levelSettings, heroChoice, diffChoice, chosenName, chosenProgress, cursor, levels, blinkTimer),
         STATE(nextLevel, chooseLevel),
         METHODS(GetLastOpenLevel, Redraw, ChooseLevel, ChooseCharacter, ChooseDiff, ModalCallback));
DESCRIBE(OpenLevelMap, FIELDS(openLevelID), METHODS(OpenLevel), STATICS(handler));

}  // namespace game
