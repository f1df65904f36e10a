#pragma once

#include "engine/content/scenes.h"
#include "engine/core/component.h"

namespace game {

/// Build indices of the scenes that code opens by itself.
constexpr int kMainMenuScene = 1;
constexpr int kSurvivalScene = 22;

/// Takes the game from the boot scene to the main menu: the one scene change without a loading screen.
class WaitAndLoadScene : public engine::Component {
private:
    void OnStart() override;
    engine::Routine OpenMenuSoon();
};

/// Changes scenes through the loading screen. One exists only while a load runs.
class LoadingSceneManager : public engine::Component {
public:
    static constexpr std::string_view loadingSceneID = "LoadingScene";

    /// From an accepted request, delayed or not, until its scene runs alone. Requests are ignored meanwhile.
    static inline bool loadingInProgress = false;
    static inline float loadProgress = 0;
    /// The build index of the last accepted request.
    static inline int lastLoadedScene = 0;

    /// Opens the scene of that build index, now or after `time` seconds.
    static void LoadScene(int levelID, float time = 0);

    void Load();
    void OnGooglePlayAuthEnded(bool result);
    int getLevelID() const { return levelID; }
    bool Done() const { return operation.IsDone(); }

    /// What the wait for the sign-in came to.
    bool isAuthEnded = false;
    bool isGooglePlayEnabled = false;

private:
    void StartLoading(int buildIndex, float time);
    engine::Routine ChangeScene();
    engine::Routine AwaitSignIn();
    engine::Routine AwaitBanner();
    engine::Routine LoadTarget();
    engine::Routine RemoveLoadingScreen();
    void Finish();

    engine::SceneOperation operation;
    int levelID = 0;
};

}  // namespace game
