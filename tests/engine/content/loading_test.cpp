/*
 * Templates and scenes written as YAML are loaded, and the tests check the objects that come out
 * or the errors that are logged. They cover how an entry is merged over the one it extends, how
 * names and events find their targets, and how a text map places objects. The last test goes
 * through faulty content, where each fault must give one error and loading must not get stuck.
 */
#include "support/engine_test.h"
#include "support/step_probe.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

using Loading = EngineTest;

TEST_F(Loading, ATemplateOverridesItsBaseAndNamesResolveToTheNearest) {
    library.Add("templates", "base",
                "{tag: Item, StepProbe: {number: 1, mood: Cross, other: eye}, children: {eye: {StepProbe: }, tail: }}");
    const Ref<GameObject> pair = Spawn(R"(
children:
  left: base
  right: {extends: base, StepProbe: {number: 2}, children: {tail: removed, eye: {at: [0, 1]}}})");

    const Ref<StepProbe> right = pair->FindChild("right")->Get<StepProbe>();
    // Fields merge one by one: the number is the entry's own, while mood and tag still come from
    // the base.
    EXPECT_EQ(right->number, 2);
    EXPECT_EQ(NameOf(right->mood), "Cross");
    EXPECT_EQ(right->Owner().tag, "Item");
    // Both copies hold an 'eye', and the reference finds the one in its own copy, which has been
    // moved to (0, 1).
    EXPECT_EQ(right->other->Position(), Vec2(0, 1));
    // The word 'removed' drops an inherited child from this entry alone; the left copy keeps its
    // tail.
    EXPECT_FALSE(pair->FindChild("right/tail"));
    EXPECT_TRUE(pair->FindChild("left/tail"));
}

TEST_F(Loading, AComponentCanReplaceAnInheritedOneAndAListCanGrow) {
    library.Add("templates", "base", "{abstract: true, Sketch: {number: 4}}");
    // The replacing component takes over the fields of the one it replaces, so the 4 written for
    // Sketch arrives in StepProbe.
    EXPECT_EQ(Spawn("{extends: base, StepProbe: {replaces: Sketch}}")->Get<StepProbe>()->number, 4);

    // The plus sign appends to the inherited list instead of replacing it: 1 + 2 = 3 items.
    const Node merged = Merge(Node::Parse("{list: [a]}", "base"), Node::Parse("{list+: [b, c]}", "own"));
    EXPECT_EQ(merged["list"].Items().size(), 3u);
}

TEST_F(Loading, AMapPlacesItsLegendOnTheBottomMiddleOfCells) {
    library.Add("templates", "foe", "{at: [0, 0.75], tag: Monster}");
    library.Add("scenes", "base", "{objects: {Spawn: , Hard: }, legend: {f: foe}}");
    OpenScene(R"(
extends: base
origin: [10, -1]
legend: {h: {extends: foe, parent: Hard}, P: {move: Spawn}}
map: |
  .f.h
  P...)");
    // The origin is the lower left corner of the map. P fills the first cell of the bottom row,
    // whose middle is 10 + 0.5.
    EXPECT_EQ(FindByName("Spawn")->Position(), Vec2(10.5f, -1));
    EXPECT_EQ(FindAllByTag("Monster").size(), 2);
    // The fourth cell of the upper row gives x = 10 + 3.5 and y = -1 + 1 = 0. The template's own
    // height of 0.75 is added to that.
    EXPECT_EQ(FindByName("Hard")->FindChild("foe")->Position(), Vec2(13.5f, 0.75f));
}

TEST_F(Loading, AnEventFindsItsTargetAndPassesItsValue) {
    const Ref<GameObject> panel = Spawn(R"(
StepProbe:
children:
  door:
  button: {EarlyProbe: {event: ["..:StepProbe.Add", "StepProbe.Add 1", "door:SetActive false"]}})");
    const Ref<StepProbe> button = panel->FindChild("button")->Get<StepProbe>();
    // The first listener names no argument and so receives 0.25; the second has its own 1, which
    // wins over the value passed in.
    button->event.Invoke(0.25f);
    EXPECT_EQ(panel->Get<StepProbe>()->number, 0.25f);
    EXPECT_EQ(button->number, 1);
    EXPECT_FALSE(panel->FindChild("door")->IsActive());

    panel->FindChild("door")->Destroy();
    RunFrames();
    // The third listener has lost its target, and the event must get through all the same.
    button->event.Invoke(0.25f);
}

TEST_F(Loading, EachFaultGivesOneLineWithItsFileLineAndCause) {
    const std::pair<const char*, const char*> faults[] = {
        {"Nonsense:", "unknown type 'Nonsense'"},
        {"colour: red", "no field 'colour'"},
        {"StepProbe: {numbr: 1}", "no field 'numbr'"},
        {"StepProbe: {number: 1x}", "'1x' is not a number"},
        {"StepProbe: {mood: Glad}", "no member 'Glad'"},
        {"StepProbe: {other: nobody}", "no object 'nobody'"},
        {"StepProbe: {spawns: nothing}", "unknown template 'nothing'"},
        {"StepProbe: {event: [StepProbe.Pong]}", "unknown method"},
        {"Scroll: {}", "needs its content"},
        {"extends: nothing", "no 'nothing' in templates/"},
    };
    for (const auto& [line, cause] : faults) {
        Spawn(std::string("tag: Item\n") + line);
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(".yaml:2: "), HasSubstr(cause))));
    }

    // One template contains itself through its base, the other through its children. Building
    // either would never end, so both must be caught.
    library.Add("templates", "ouroboros", "extends: ouroboros");
    library.Add("templates", "hydra", "children: {left: hydra, right: hydra}");
    for (const char* name : {"ouroboros", "hydra"}) {
        FindTemplate(name);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("itself")));
    }
    EXPECT_THROW(Node::Parse("a: [1,", "broken.yaml"), ContentError);
    EXPECT_THROW(Node::Parse("a: 1\na: 2", "twice.yaml"), ContentError);
    // A name that leads out of the templates folder finds nothing.
    EXPECT_FALSE(FindTemplate("../settings"));
}

}  // namespace
