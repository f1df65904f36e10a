/*
 * Drives buttons, sliders, toggles, a scrolling list and a panel in front through reported mouse,
 * finger and key input. The fixture builds one canvas holding them all and hooks their events to a
 * shared log, heard, which TakeHeard returns and empties. Input is reported first and frames are
 * run after it, so the controls have reacted before a test looks at the log, the values or the
 * focus.
 */
#include "engine/ui/ui_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UiControls : public UiTest {
protected:
    UiControls() {
        root = Spawn(R"(
Canvas: {}
children:
  Hud: {Box: {anchor: TopLeft}, Button: {navigable: false}, PointerEvents: {}}
  Jump: {Box: {anchor: BottomRight}, PointerEvents: {}}
  Play: {at: [0, 200], Box: {}, Button: {firstFocus: true}}
  Locked: {at: [0, 100], Box: {}, Button: {interactable: false}}
  Volume: {Box: {size: [200, 40]}, Slider: {value: 0.5, onChange: ["Meter:Slider.SetValue"]}}
  Meter: {active: false, Slider: {}}
  Mute: {at: [0, -100], Box: {}, Toggle: {}}
  List:
    at: [400, 200]
    Box: {size: [100, 150]}
    Scroll: {content: Entries}
    children:
      Entries:
        Box: {anchor: FillTop, fit: Height}
        Column: {}
        children: {One: {Box: {}, Button: {}}, Two: {Box: {}, Button: {}}, Three: {Box: {}, Button: {}}}
  Question:
    active: false
    Canvas: {order: 1}
    Image: {blocks: true}
    children: {Yes: {at: [-300, 0], Box: {}, Button: {onClick: ["Question:SetActive false"]}}}
)");
        // The walk has to reach the inactive Question as well, or the click on Yes would go
        // unheard. Sliders are not logged; Volume's changes show in the value of Meter.
        root->ForEachInTree([&](GameObject& object) {
            const auto note = [&](Event& event, const char* what) {
                // The text is put together now and owned by the callback, which keeps no reference
                // to the object or to the suffix.
                event.Add(*root->Get<Canvas>(), [this, text = object.name + what] { heard.push_back(text); });
            };
            if (const auto button = object.Get<Button>()) note(button->onClick, "");
            if (const auto toggle = object.Get<Toggle>()) note(toggle->onChange, "");
            if (const auto events = object.Get<PointerEvents>()) note(events->onDown, " down");
            if (const auto events = object.Get<PointerEvents>()) note(events->onUp, " up");
        });
    }

    void Key(KeyCode key, bool down) {
        input.ReportKey(key, down);
        RunFrames();
    }

    // Press and release are reported in separate frames, one key after another.
    void Tap(std::initializer_list<KeyCode> keys) {
        for (const KeyCode key : keys) Key(key, true), Key(key, false);
    }

    void Drag(Vec2 from, Vec2 to) {
        // The pointer is in place before the button goes down, so the press lands on the starting
        // point. Click is the same path with both ends equal.
        input.ReportMouse(from);
        Key(KeyCode::MouseLeft, true);
        input.ReportMouse(to);
        RunFrames();
        Key(KeyCode::MouseLeft, false);
    }

    void Click(std::string_view name) { Drag(AreaOf(name).Center(), AreaOf(name).Center()); }

    void Finger(int id, std::string_view name, bool down) {
        input.ReportFinger(id, AreaOf(name).Center(), down);
        RunFrames();
    }

    static std::string Focus() { return Widgets::Focused() ? Widgets::Focused()->Owner().name : "none"; }
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    Ref<GameObject> root;
    std::vector<std::string> heard;
};

TEST_F(UiControls, OnlyAnOpenEnabledInteractableButtonTakesAClick) {
    Click("Play");
    EXPECT_THAT(TakeHeard(), ElementsAre("Play"));

    Click("Locked");
    Click("Three");  // Masked.
    // Pressed on Play but released elsewhere, which is no click.
    Drag(AreaOf("Play").Center(), {5, 5});
    The<Button>("Play")->SetEnabled(false);
    Click("Play");
    root->FindChild("Question")->SetActive(true);
    Click("Mute");
    EXPECT_THAT(TakeHeard(), IsEmpty());

    // The click on Yes hides Question, whose image had blocked Mute until then.
    Click("Yes");
    Click("Mute");
    EXPECT_THAT(TakeHeard(), ElementsAre("Yes", "Mute"));
}

TEST_F(UiControls, SlidersAndTogglesTellOfEachChange) {
    const Ref<Slider> meter = root->FindChild("Meter")->Get<Slider>();
    // Volume's starting value of 0.5 is not passed on; only later changes are.
    EXPECT_EQ(meter->Value(), 0);
    // Volume spans x 540 to 740, so 590 gives 50 / 200 = 0.25. The drag is followed although it
    // ends far below the slider, and Meter takes the value while inactive.
    Drag({640, 360}, {590, 100});
    EXPECT_FLOAT_EQ(meter->Value(), 0.25f);
    The<Slider>("Volume")->SetValue(7);
    EXPECT_EQ(meter->Value(), 1);

    The<Toggle>("Mute")->SetOn(true);
    The<Toggle>("Mute")->SetOn(true);
    EXPECT_THAT(TakeHeard(), ElementsAre("Mute"));
}

TEST_F(UiControls, SeveralFingersHoldSeveralButtonsAndHidingOneLetsItGo) {
    Finger(0, "Jump", true);
    Finger(1, "Hud", true);
    Finger(2, "Jump", true);
    Finger(0, "Jump", false);
    // The third finger adds no second down, and lifting the first gives no up, because Jump is
    // still held.
    EXPECT_THAT(TakeHeard(), ElementsAre("Jump down", "Hud down"));

    FindByName("Jump")->SetActive(false);
    RunFrames();
    Finger(1, "Hud", false);
    // Hiding Jump ends the press with an up though its finger is still down. Hud hears its up
    // before its click.
    EXPECT_THAT(TakeHeard(), ElementsAre("Jump up", "Hud up", "Hud"));
}

TEST_F(UiControls, DraggingAListScrollsItToItsEndAndClicksNothing) {
    const Vec2 start = AreaOf("One").Center();
    Drag(start, start + Vec2{0, 30});
    Drag(start, start + Vec2{0, 900});
    RunFor(1);
    EXPECT_THAT(TakeHeard(), IsEmpty());
    // The 900 asked for is far more than the list can scroll, so it must stop with the last entry
    // resting on the list's bottom edge.
    EXPECT_NEAR(AreaOf("Three").min.y, AreaOf("List").min.y, 0.1);
}

TEST_F(UiControls, KeysWalkTheControlsAndScrollThemIntoView) {
    Tap({PadButton(0)});
    EXPECT_EQ(Focus(), "Play");
    // With nothing focused, the first press only gives the focus to the firstFocus button and does
    // not click it.
    EXPECT_THAT(TakeHeard(), IsEmpty());

    Tap({KeyCode::LeftArrow});
    // Hud is to the left but not navigable, so the focus stays.
    EXPECT_EQ(Focus(), "Play");
    Tap({KeyCode::RightArrow, KeyCode::DownArrow, KeyCode::DownArrow, KeyCode::Return});
    EXPECT_THAT(TakeHeard(), ElementsAre("Three"));
    EXPECT_TRUE(AreaOf("List").Contains(AreaOf("Three").Center()));
}

TEST_F(UiControls, TheFocusGoesToThePanelInFrontAndComesBack) {
    // The first Down focuses Play, the second passes over Locked to Volume, and Right moves the
    // slider by 0.05 instead of moving the focus.
    Tap({KeyCode::DownArrow, KeyCode::DownArrow, KeyCode::RightArrow});
    EXPECT_EQ(Focus(), "Volume");
    EXPECT_FLOAT_EQ(The<Slider>("Volume")->Value(), 0.55f);

    root->FindChild("Question")->SetActive(true);
    Tap({KeyCode::RightArrow, KeyCode::UpArrow});
    EXPECT_EQ(Focus(), "Yes");
    Tap({KeyCode::Return});
    EXPECT_EQ(Focus(), "Volume");
}

}  // namespace
}  // namespace engine
