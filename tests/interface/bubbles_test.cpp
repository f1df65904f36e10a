/*
 * Plays dialogue scenes, the skip prompt, answers and idle chatter around the hero. A case spawns
 * a trigger on top of him, which starts its frames, and then either watches the bubbles, skips
 * them or picks an answer. Scenes lock and hide things on their way, so the main concern is that
 * everything is given back however they end. Only one bubble may be up at a time, which scripted
 * lines and chatter have to share.
 */
#include "engine/render/sprite.h"
#include "engine/ui.h"
#include "foundation/settings/settings_screen.h"
#include "hero/follower.h"
#include "interface/dialogue/bubble.h"
#include "interface/dialogue/skip_prompt.h"
#include "interface/dialogue/speech_bubbles.h"
#include "world/level_test.h"

namespace game {
namespace {
using namespace engine;

// The first two frames lock and hide the hero, switch a level object off and hide the companion.
// The third has no text and only gives all of it back, so a skip that left it out would leave the
// hero hidden.
constexpr const char* kStagedScene = R"(
extends: staged_remark
UIDialogCreator:
  frames:
    - {pibbo: chatter.rest, togglePlayer: true, hidePlayer: true, levelToggle: "Off"}
    - {hero: chatter.warm, switchFollowerVisual: true}
    - {togglePlayer: true, hidePlayer: true, levelToggle: "On", switchFollowerVisual: true}
)";

class Bubbles : public LevelTest {
protected:
    /// Walks into a trigger.
    void Enter(const std::string& trigger) {
        // Placed right on the hero, so he is inside it without having to walk.
        Spawn(trigger, Hero().Position());
        Wait(0.1f);
    }

    void Say(const std::string& lines) { Enter("{extends: remark, UIDialogCreator: {frames: [" + lines + "]}}"); }

    void ExpectEverythingBack() {
        Run("expect UIDialogFrame.count == 0\n expect UISkip.isInited == false\n expect Easy:active == true");
        EXPECT_TRUE(Hero().graphics->IsActive());
        EXPECT_TRUE(Follower::main->spRen->IsEnabled());
        // Walking proves that the lock is gone. D stays down, so a test that goes on afterwards
        // has to release it.
        Run("key down D\n until Character.x > 2 1");
    }
};

TEST_F(Bubbles, AWatchedSceneShowsOneBubbleAtATimeAndFreesTheHero) {
    OpenYard();
    Enter(kStagedScene);
    Run("expect Character.lockPlayer == true\n expect UISkip.isInited == true\n expect Easy:active == false");
    std::vector<std::string> said;
    while (UIDialogs::isEnabled()) {
        const auto bubbles = FindAll<UIDialogFrame>();
        ASSERT_LE(bubbles.size(), 1u);
        // A bubble is recorded only when its line is fully typed, so half-written text never gets
        // into the list.
        if (!bubbles.empty() && bubbles[0]->readyToDestroy) said.push_back(bubbles[0]->tempString);
        RunFrames(30);
    }
    // The same bubble is seen in several rounds of the loop, so equal neighbours are merged.
    said.erase(std::ranges::unique(said).begin(), said.end());
    EXPECT_THAT(said, testing::ElementsAre("Are we resting? I love resting!", "Stay warm, little ember."));
    Wait(0.1f);
    ExpectEverythingBack();
}

TEST_F(Bubbles, ASkipLeavesNothingHiddenOrLocked) {
    for (const std::string input : {"key tap Space", "pad plug\n pad tap 0"}) {
        OpenYard();
        Enter(kStagedScene);
        // With a mouse, clicking the prompt does not skip; it must still be there for the key or
        // the pad.
        Run("click SkipScene\n expect UISkip.isInited == true");
        // The skip is not instant: the scene still runs 0.3 s after the press and is over by 0.6
        // s.
        Run(input + "\n wait 0.3\n expect UIDialogs.isEnabled == true\n wait 0.3");
        ExpectEverythingBack();
        Run("key up D");
    }
}

TEST_F(Bubbles, APhoneSkipsByTouch) {
    // Set before the level opens, so that it is built for a phone.
    options.device.kind = platform::DeviceKind::Phone;
    OpenYard();
    Enter(kStagedScene);
    Run("touch tap SkipScene\n until Character.lockPlayer == false 0.7");
}

TEST_F(Bubbles, TheEndOfAJumpIsNoSkip) {
    OpenYard();
    // Space goes down before the scene and comes up during it. The release alone must not count as
    // a skip.
    Run("key down Space\n wait 0.1");
    Enter(kStagedScene);
    Run("key up Space\n wait 1\n expect UISkip.isInited == true");
}

TEST_F(Bubbles, ThePromptKeepsItsFirstCallbackAndABreakDropsIt) {
    OpenYard();
    std::string ran;
    UISkip::SkipWith([&] { ran += "first"; }, true);
    // The prompt is already taken, so this callback is ignored and the first one runs.
    UISkip::SkipWith([&] { ran += "second"; }, false);
    Run("wait 0.1\n key tap Space\n wait 1");
    UISkip::SkipWith([&] { ran += "third"; }, false);
    // Break comes 0.1 s after the key, before the skip has taken effect, so the third callback
    // never runs.
    Run("wait 0.1\n key tap Space\n wait 0.1\n call UISkip.Break\n wait 1");
    EXPECT_EQ(ran, "first");
}

TEST_F(Bubbles, EveryLanguageTypesWholeLettersInTheRussianTime) {
    OpenYard();
    SettingManager::SetLangKey("ru");
    Say("{pibbo: speaker.sivi, time: 0.07}");
    // One letter after 0.1 s. In UTF-8 it takes two bytes, so typing byte by byte would show a
    // broken half here.
    EXPECT_EQ(Get("UIDialogFrame.tempString"), "С");
    EXPECT_EQ(Number("UIDialogFrame.compensation"), 1);

    // A line without a text key has no translations, so even Russian shows its English.
    Say("{text_eng: Hi., text_rus: Да да да}");
    EXPECT_EQ(Get("UIDialogFrame.field"), "Hi.");
    EXPECT_FLOAT_EQ(Number("UIDialogFrame.compensation"), 2);

    SettingManager::SetLangKey("fr");
    DialogFrame line;
    line.SetTextKey(Phrase("speaker.owl"));
    line.translates.Set(*LangSource::SlotOf("fr"), "");
    // A line without a point to speak from is dropped, so one has to be given.
    line.point = Hero().Owner();
    UIDialogs::Create(nullptr, {line});
    Wait(1.1f);
    EXPECT_EQ(Get("UIDialogFrame.field"), "The Owl Stone");
}

TEST_F(Bubbles, AFixedDelayCutsABubbleShortAndALineWithoutASpeakerIsDropped) {
    OpenYard();
    Say("{pibbo: owl.greeting, fixedDelay: 2}, {time: 0, point: ~, togglePlayer: true}");
    // Counting the 0.1 s inside Say, the bubble is up at 2.9 s and gone at 3.2 s. The second line
    // has no speaker, so it is dropped whole, and its togglePlayer must not lock the hero.
    Run("wait 2.8\n expect UIDialogFrame.count == 1\n wait 0.3\n expect UIDialogFrame.count == 0");
    EXPECT_FALSE(Hero().lockPlayer);
}

TEST_F(Bubbles, AnAnswerFiresItsEventAndClosesTheMenu) {
    OpenYard();
    Enter(R"(
extends: remark
SimpleDialogCallback: {}
UIDialogCreator:
  frames:
    - text: chatter.supper
      events: [{text: owl.fire_fish}, {text: owl.flame_pie, trigger: [SimpleDialogCallback.AnswerYes]}]
)");
    // The second press reaches the second answer, the only one with a trigger; the coins show that
    // it fired.
    Run("wait 0.5\n expect UIDialogFrame.count == 0\n key tap DownArrow\n key tap DownArrow\n key tap Return");
    Run("wait 0.1\n expect Character.coins == 99999\n expect UIDialogButton.count == 0");
}

TEST_F(Bubbles, PibboChattersOnlyAtAHeroWhoStandsStillAndNeverRepeatsHimself) {
    OpenYard();
    Run("set WaitDialogs.timeToSpeak 1\n set WaitDialogs.timeLepse 0\n key down D\n wait 3\n key up D");
    // Three seconds of walking brought no remark, and half a second of standing is still less than
    // the one needed.
    Run("expect WaitDialogs.lastID == -1\n wait 0.5");
    for (int turn = 0; turn < 12; ++turn) {
        // The current ID is put into the condition before the wait starts, so a repeated remark
        // would leave it unchanged and fail.
        Run("until WaitDialogs.lastID != " + Get("WaitDialogs.lastID") + " 1.2");
    }
    Run("wait 0.1\n expect UIDialogFrame.count == 1");
    // A remark may come while the hero is locked, but it must not unlock him as it ends.
    Hero().LockPlayer(true);
    Run("wait 2\n expect Character.lockPlayer == true");
}

TEST_F(Bubbles, TheHeroThinksAloudOnTheRunButNeverOverAHintOrWhenDead) {
    OpenYard();
    Run("spawn travel_chatter -50 0\n set UIDialogIterator.timeToSpeak 2\n key down D");
    Run("until UIDialogFrame.count == 1 2.2\n wait 0.5\n key up D");
    const std::optional<Vec2> bubble = FindFirst<UIDialogFrame>()->rect->WorldPoint();
    ASSERT_TRUE(bubble);
    EXPECT_NEAR(bubble->x, Hero().Position().x, 0.3f);

    Say("{pibbo: chatter.dark}");
    // His next thought is made due at once, yet the hint must keep its place until it has
    // finished.
    Run("set UIDialogIterator.timeLepse 2\n wait 2");
    EXPECT_TRUE(FindFirst<UIDialogFrame>()->IsScripted());
    Run("until UIDialogIterator.timeLepse < 1 5\n until UIDialogFrame.count == 1 0.1");

    // Kills him outright: the bubble that is up goes away and no new one follows.
    Hero().CutHealth(Hero().maxHealth, false);
    Run("until UIDialogFrame.count == 0 4\n wait 1\n expect Character.isDead == true\n expect UIDialogFrame.count == "
        "0");
}

TEST_F(Bubbles, ASceneZoneEndsByWalkingOutOrByASkip) {
    for (const std::string ending : {"key down D\n wait 1.5\n key up D", "key tap Space\n wait 0.7"}) {
        OpenYard();
        // A second zone far ahead, to show that ending one scene leaves the others alone.
        const auto ahead = Spawn("extends: scene_zone", {40, 0});
        const auto zone = Spawn("extends: scene_zone");
        // The prompt gets no callback, so on Space the zone itself has to end its scene.
        UISkip::SkipWith(nullptr, false);
        Run("wait 0.1");
        EXPECT_TRUE(zone->FindChild("Scene")->IsActive());
        Run(ending);
        // The scene is destroyed, not just switched off, so looking it up finds nothing.
        EXPECT_FALSE(zone->FindChild("Scene"));
        EXPECT_TRUE(zone->FindChild("Afterwards")->IsActive());
        // The hero has not reached that one yet, and its scene is still to come.
        EXPECT_TRUE(ahead->FindChild("Zone")->IsActive());
        EXPECT_TRUE(ahead->FindChild("Scene"));
    }
}

}  // namespace
}  // namespace game
