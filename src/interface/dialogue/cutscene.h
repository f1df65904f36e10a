#pragma once

#include <vector>

#include "interface/dialogue/portrait_line.h"

namespace engine {
class Animator;
class Box;
}  // namespace engine

namespace game {

/// Plays a cut-scene's slides and then loads the next scene. A tap turns the page, and a held press skips them all.
class UICinematic : public engine::Component {
public:
    /// A piece of narration, whose animator has "Rise" and "Down".
    struct UICinemaText {
        engine::Ref<engine::Animator> frame;
        /// Seconds until the next piece.
        float skipTime = 0;
    };

    struct UICinemaObjectToggle {
        engine::Ref<engine::GameObject> toggleObject;
        bool setToEnabled = false;
    };

    struct UICinemaSlide {
        engine::Ref<engine::GameObject> frame;
        /// For how many seconds it stays.
        float skipTime = 0;
        std::vector<UICinemaObjectToggle> toggleObjects;
        std::vector<UICinemaText> textFrames;
        /// It stays until the player has tapped through `dialog`.
        bool useDialogSystem = false;
        std::vector<PortretDialogPart> dialog;
    };

    static inline engine::Ref<UICinematic> manager;

    std::vector<UICinemaSlide> sliders;
    /// The skip control, with the children "Counter", "Filler" and "FullSkip".
    engine::Ref<engine::GameObject> skipButton;
    /// The build index of what follows.
    int nextLevel = 0;
    /// "Rise" uncovers a slide, and "Down" covers it.
    engine::Ref<engine::Animator> blackMask;

    int curSlider = 0;
    int curTextFrame = 0;
    /// The next scene has not been asked for yet.
    bool canControl = true;
    /// The slides are running.
    bool inited = false;
    /// A conversation is running.
    bool pauseDialogFrames = false;
    /// A held press has skipped the rest.
    bool freezeControlls = false;

    /// The skip control is pressed, and let go.
    void SkipAllTouchOn();
    void SkipAllTouchOff();
    void SkipAll();
    void SkipNextFrame();
    void NextFrame();
    void NextTextFrame();
    void PauseDialogFrames();
    void UnpauseDialogFrames();
    void StartNextLevel() { SkipAll(); }

    static engine::Ref<engine::GameObject> FindObjectByName(const engine::GameObject& parent, std::string_view name);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    void ShowSlide();
    void ShowTextFrame();
    void ShowProgress();
    void CountHold();
    void CountSlide();

    engine::Ref<engine::Text> skipText;
    /// The bars for the pages read, and for the held press.
    engine::Ref<engine::Box> filler;
    engine::Ref<engine::Box> fullSkip;
    /// Seconds left for the slide, and for its piece of narration.
    float skipDelay = 0;
    float skipTextDelay = 0;
    bool buttonDown = false;
    float fullSkipTouch = 0;
};

/// The conversation panel of a cut-scene. It asks no questions, and speaks Russian or English only.
class CinematicDialog : public PortraitPanel {
public:
    static inline engine::Ref<CinematicDialog> dialogs;

    /// Does nothing without a panel or without lines.
    static void CreateDialog(const std::vector<PortretDialogPart>& parts);
    static engine::Ref<UICinematic> cinematicManager() { return UICinematic::manager; }

    void SkipNext();

private:
    void OnCreate() override;

    void ShowCurrent();
};

/// Slowly pans and zooms a slide's picture, easing out.
class MotionCinematic : public engine::Component {
public:
    /// It first moves by `startPosition`, and takes `startScale`.
    bool useStartParams = false;
    engine::Vec2 startPosition;
    engine::Vec2 startScale{1, 1};
    /// How far it travels, and the scale that it comes to.
    engine::Vec2 offset;
    engine::Vec2 scale{1, 1};
    float positionSpeed = 0;
    float scaleSpeed = 0;

private:
    void OnStart() override;
    void OnFrame() override;

    engine::Vec2 destination;
};

}  // namespace game
