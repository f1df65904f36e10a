/*
 * Reads and writes the player's story progress in Preferences, with one key per level for being
 * open and another for its percentage.
 */
#include "interface/results/story_progress.h"

#include <fmt/format.h>

#include "platform/preferences.h"

namespace game {
using platform::Preferences;
namespace {

// Existing saves are found by these exact key formats, so changing one loses track of what was
// stored under it.
std::string OpenKey(int position) {
    return fmt::format("LevelVisible_{}", position);
}

std::string ProgressKey(int position) {
    return fmt::format("levelProgressID{}", position);
}

}  // namespace

bool IsLevelOpen(int position) {
    return Preferences::GetInt(OpenKey(position)) > 0;
}

void MarkLevelOpen(int position) {
    Preferences::SetInt(OpenKey(position), 1);
}

void NoteLastOpenLevel(int position) {
    Preferences::SetInt("lastOpenLevel", position);
}

void OpenLevelsUpTo(int last) {
    // A last of 3 opens 1, 2 and 3. A last of 0 opens none but is still noted, and levels beyond
    // it are never closed.
    for (int position = 1; position <= last; ++position) MarkLevelOpen(position);
    NoteLastOpenLevel(last);
}

float LevelProgress(int position) {
    return Preferences::GetFloat(ProgressKey(position));
}

// Overwrites the earlier figure even when the new one is lower.
void SetLevelProgress(int position, float percent) {
    Preferences::SetFloat(ProgressKey(position), percent);
}

}  // namespace game
