#pragma once

#include <vector>

#include "engine/core.h"

namespace engine {
class Box;
class Image;
class Text;
}  // namespace engine

namespace game {

/// The story map: shows the levels that have been reached, and asks for a difficulty before it starts one.
/// Positions on the map count from 1.
class UIMapDraw : public engine::Component {
public:
    static constexpr int LEVELS_COUNT = 19;

    struct LevelData {
        engine::Phrase name;
        /// Its first child marks where the cursor sits.
        engine::Ref<engine::Image> image;
        engine::Ref<engine::Text> progress;
        /// The build index of the scene that it starts.
        int levelID = 0;
        bool hidden = false;
    };

    /// The window of the chosen level, and its pages. A map whose hero is chosen beforehand has no `heroChoice`.
    engine::Ref<engine::GameObject> levelSettings;
    engine::Ref<engine::GameObject> heroChoice;
    engine::Ref<engine::GameObject> diffChoice;
    engine::Ref<engine::Text> chosenName;
    engine::Ref<engine::Text> chosenProgress;
    engine::Ref<engine::Box> cursor;
    std::vector<LevelData> levels;
    /// The period of the last open entry's pulse.
    float blinkTimer = 3;

    // Indices into `levels`: the last one shown, and the chosen one.
    int nextLevel = 0;
    int chooseLevel = 0;

    static int GetLastOpenLevel();

    void Redraw();
    void ChooseLevel(int level);
    void ChooseCharacter(int ID);
    void ChooseDiff(int diff);
    void ModalCallback(bool value);

private:
    void OnEnable() override { Redraw(); }
    void OnStart() override { Redraw(); }
    void OnFrame() override;

    void ShowChoices(bool shown);
    void TurnToNextLevel();

    float blinkDelay = 0;
};

/// Names the map position that leaving this level opens.
class OpenLevelMap : public engine::Component {
public:
    static inline engine::Ref<OpenLevelMap> handler;

    int openLevelID = 0;

    static void OpenLevel();

private:
    void OnCreate() override { handler = this; }
};

}  // namespace game
