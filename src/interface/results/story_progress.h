#pragma once

namespace game {

// How far the player has come, by positions on the story map, which count from 1. Saving the store is left to the
// caller.

bool IsLevelOpen(int position);
void MarkLevelOpen(int position);
void NoteLastOpenLevel(int position);
/// Opens every level up to that one, and notes it as the last.
void OpenLevelsUpTo(int last);

/// The percentage that the level's results screen last showed; 0 for one that was never finished.
float LevelProgress(int position);
void SetLevelProgress(int position, float percent);

}  // namespace game
