/*
 * The order in which objects are created, enabled, started and destroyed is tested here, along
 * with what becomes of references, delayed calls and listeners when their object goes. StepProbe
 * does the watching: it notes each step as "name.Step" in a shared trace, and a test can hang its
 * own action on a step. TakeTrace hands over the notes and clears them, so each check sees only
 * what came since the last one. Creation acts at once, while starting and destruction belong to a
 * frame, which is why RunFrames stands between many of the checks.
 */
#include "support/engine_test.h"
#include "support/step_probe.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Lifetime = EngineTest;

TEST_F(Lifetime, ACopyIsDeepAndItsInnerReferencesPointAtItself) {
    library.Add("templates", "pair", R"(
name: a
StepProbe: {other: b, links: [{object: b, weight: 3}], spawns: pair, event: ["b:StepProbe.Add 2"]}
children: {b: {at: [1, 0], StepProbe: {other: a}}})");
    const Ref<GameObject> parent = GameObject::Create("parent", {10, 0});
    // The position is meant in the world, not relative to the parent at (10, 0): b, one unit to
    // the right, ends up at (6, 5).
    const Ref<StepProbe> a = FindTemplate("pair").Create({.position = Vec2(5, 5), .parent = parent})->Get<StepProbe>();

    // The whole copy is created before any part of it is enabled, so an Enable step can rely on
    // the other parts. Starting waits for the next frame.
    EXPECT_THAT(StepProbe::TakeTrace(), ElementsAre("a.Create", "b.Create", "a.Enable", "b.Enable"));
    EXPECT_EQ(a->other->Position(), Vec2(6, 5));
    EXPECT_EQ(a->other->other, a);
    EXPECT_EQ(a->links[0].object, &a->other->Owner());
    a->event.Invoke();
    EXPECT_EQ(a->other->number, 2);
    // The event reached the copy's own b. The template stays as it was, ready for the next copy.
    EXPECT_EQ(FindTemplate("pair")->Get<StepProbe>()->other->number, 0);
    RunFrames();
    EXPECT_THAT(StepProbe::TakeTrace(), ElementsAre("a.Start", "b.Start"));
}

TEST_F(Lifetime, ASceneIsCreatedWholeBeforeAnythingStartsAndSkipsTheInactive) {
    OpenScene("objects: {a: {StepProbe: }, off: {active: false, StepProbe: }, early: {EarlyProbe: }}");
    // The early probe comes first in each phase although it is listed last.
    EXPECT_THAT(StepProbe::TakeTrace(),
                ElementsAre("early.Create", "a.Create", "early.Enable", "a.Enable", "early.Start", "a.Start"));
    EXPECT_FALSE(FindByName("off"));
    // The early probe is found too, as a subtype of StepProbe.
    EXPECT_EQ(FindAll<StepProbe>().size(), 2);

    const Ref<GameObject> a = FindByName("a");
    a->SetActive(false);
    a->SetActive(true);
    RunFrames();
    // Waking up again does not repeat Create or Start; those happen once in an object's life.
    EXPECT_THAT(StepProbe::TakeTrace(), ElementsAre("a.Disable", "a.Enable"));
}

TEST_F(Lifetime, AnInactiveObjectWakesOnlyOnceItIsActivated) {
    const Ref<GameObject> holder = Spawn("{name: holder, children: {off: {active: false, StepProbe: }}}");
    RunFrames();
    EXPECT_THAT(StepProbe::TakeTrace(), IsEmpty());
    holder->FindChild("off")->SetActive(true);
    EXPECT_THAT(StepProbe::TakeTrace(), ElementsAre("off.Create", "off.Enable"));
    RunFrames();
    EXPECT_THAT(StepProbe::TakeTrace(), ElementsAre("off.Start"));
}

TEST_F(Lifetime, DestructionWaitsForTheEndOfTheFrameAndEmptiesReferences) {
    const Ref<GameObject> a = Spawn("{name: a, StepProbe: , children: {freed: {StepProbe: }, b: {StepProbe: }}}");
    const Ref<GameObject> freed = a->FindChild("freed");
    const Ref<StepProbe> b = a->FindChild("b")->Get<StepProbe>();
    // The child leaves its parent during the parent's Destroy step, which is still in time to
    // survive. Its sibling b is destroyed along with the parent.
    a->Get<StepProbe>()->on["Destroy"] = [&] { freed->SetParent(nullptr); };
    a->Destroy(0.5f);
    // Asking twice must not run the steps twice.
    a->Destroy(0.5f);
    RunFor(0.4f);
    StepProbe::TakeTrace();
    EXPECT_TRUE(a);

    RunFor(0.2f);
    EXPECT_THAT(StepProbe::TakeTrace(), ElementsAre("a.Disable", "a.Destroy", "b.Disable", "b.Destroy"));
    // If the new object moves into the memory of an old one, references to the old one must still
    // read as empty and not lead to the newcomer.
    GameObject::Create("takes a freed slot");
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    ASSERT_TRUE(freed);

    // Like an object, a removed component is gone only after the frame.
    freed->Get<StepProbe>()->RemoveComponent();
    RunFrames();
    EXPECT_THAT(freed->Components(), IsEmpty());
}

TEST_F(Lifetime, WhatDestroyStepsAddOrRescueTooLateGoesInTheSameFrame) {
    const Ref<GameObject> wreck = Spawn("{name: wreck, StepProbe: , children: {cargo: {StepProbe: }}}");
    const Ref<GameObject> cargo = wreck->FindChild("cargo");
    const Ref<StepProbe> salvager = Spawn("{name: salvager, StepProbe: }")->Get<StepProbe>();
    Ref<GameObject> splinter;
    salvager->on["Destroy"] = [&] {
        // Too late: the wreck was destroyed before the salvager, so by the time this step runs its
        // cargo is already going too.
        cargo->SetParent(nullptr);
        // This component is added to an object that is already being destroyed, and in its own
        // last step it hangs a new object there. All of it must go in this same frame.
        wreck->Add<StepProbe>()->on["Destroy"] = [&] {
            splinter = GameObject::Create("splinter");
            splinter->SetParent(wreck);
        };
    };
    wreck->Destroy();
    salvager->Owner().Destroy();
    RunFrames();
    EXPECT_FALSE(wreck);
    EXPECT_FALSE(cargo);
    EXPECT_FALSE(splinter);
    // The attempted rescue must not lead to a second Destroy step.
    EXPECT_EQ(std::ranges::count(StepProbe::trace, "cargo.Destroy"), 1);
}

TEST_F(Lifetime, WhatAKeptObjectDropsGoesWithTheSceneItIsDroppedIn) {
    OpenScene("objects: {carrier: {children: {load: }}}");
    FindByName("carrier")->KeepAcrossScenes();
    OpenScene("objects: {}");
    // The load was made in the first scene and came along with its carrier. Once dropped it
    // belongs to the scene that is open now, so the next change of scene takes it.
    FindByName("load")->SetParent(nullptr);
    OpenScene("objects: {}");
    EXPECT_TRUE(FindByName("carrier"));
    EXPECT_FALSE(FindByName("load"));
}

TEST_F(Lifetime, AnAddedComponentWakesAtOnceAndStartsBeforeItsFirstStep) {
    const Ref<GameObject> object = GameObject::Create("a");
    const Ref<StepProbe> probe = object->Add<StepProbe>();
    EXPECT_THAT(StepProbe::TakeTrace(), ElementsAre("a.Create", "a.Enable"));
    // Makes the probe note the steps that come round each frame as well, which would otherwise
    // crowd the trace.
    probe->chatty = true;
    // One and a half physics steps of time give exactly one physics step; the half is too short
    // for another.
    world.RunFrame(Time::kPhysicsStep * 1.5f);
    EXPECT_THAT(StepProbe::TakeTrace(), ElementsAre("a.Start", "a.Physics", "a.Frame", "a.Late"));
}

TEST_F(Lifetime, UnloadingRunsTheLastStepsAndTakesWhatTheyCreate) {
    OpenScene("objects: {a: {StepProbe: }}");
    const Ref<StepProbe> probe = FindFirst<StepProbe>();
    // An object made while its scene is being unloaded must not slip into the next scene.
    probe->on["Destroy"] = [] { GameObject::Create("parting effect"); };
    probe->CallAfter("Ping", 0.1f);
    Event event;
    // The listener is tied to the probe, so invoking the event after the probe is gone must not
    // call it. The same goes for the delayed call above, which would have come due within the
    // second that follows.
    event.Add(*probe, [] { ADD_FAILURE() << "a listener outlived its owner"; });
    StepProbe::TakeTrace();

    OpenScene("objects: {}");
    RunFor(1);
    event.Invoke();
    EXPECT_THAT(StepProbe::trace, ElementsAre("a.Disable", "a.Destroy"));
    EXPECT_FALSE(FindByName("parting effect"));
}

TEST_F(Lifetime, FollowingAnEmptyReferenceIsLoggedAndTheFrameGoesOn) {
    const Ref<StepProbe> a = Spawn("{name: a, StepProbe: }")->Get<StepProbe>();
    // The reference 'other' was never set, so following it breaks off this step with an error in
    // the log. The next object must still get its Start in the same frame.
    a->on["Start"] = [&] { a->other->Ping(); };
    Spawn("{name: b, StepProbe: }");
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("missing StepProbe")));
    EXPECT_EQ(StepProbe::trace.back(), "b.Start");
}

TEST_F(Lifetime, AnAddedSceneOwnsWhatIsCreatedAndAKeptRiderOutlivesItsPlatform) {
    library.Add("scenes", "screen", "objects: {platform: }");
    library.Add("scenes", "level", "{index: 77, objects: {a: {StepProbe: }}}");
    Scenes::Load("screen");
    RunFrames();
    const Ref<StepProbe> kept = Spawn("{name: kept, StepProbe: }")->Get<StepProbe>();
    kept->Owner().KeepAcrossScenes();
    // Kept objects can sit under one that belongs to a scene. When that scene goes, the rider must
    // be set free instead of being destroyed with it.
    kept->Owner().SetParent(FindByName("platform"));
    kept->CallAfter("Ping", 1);

    const SceneOperation load = Scenes::Load("level", Scenes::Mode::Additive);
    // An added scene takes several frames to load: after 3 it is under way, and after 13 it is
    // finished.
    RunFrames(3);
    EXPECT_GT(load.Progress(), 0);
    EXPECT_FALSE(load.IsDone());
    RunFrames(10);
    ASSERT_TRUE(load.IsDone());
    // Created after the level has arrived, so it belongs to the level and survives the unloading
    // of the first scene.
    const Ref<GameObject> created = GameObject::Create("created");
    Scenes::Unload("screen");
    RunFrames();
    EXPECT_TRUE(created);
    EXPECT_FALSE(FindByName("platform"));
    EXPECT_EQ(Scenes::CurrentIndex(), 77);

    Scenes::Load("screen");
    RunFor(1);
    // Loading without the additive mode clears the level, and what belongs to it goes too.
    EXPECT_FALSE(created);
    EXPECT_FALSE(kept->Owner().Parent());
    // The call was set up two scene changes ago and still comes, because the object it belongs to
    // was kept.
    EXPECT_EQ(StepProbe::trace.back(), "kept.Ping");
}

TEST_F(Lifetime, SearchesSeeActiveObjectsOnlyOldestFirstAndTypesTakeInTheirSubtypes) {
    Spawn("{name: first, tag: Item, StepProbe: }");
    // The inner object is active in itself but lies under an inactive one, so searches must pass
    // over it.
    Spawn("{name: asleep, tag: Item, children: {inner: {tag: Item, StepProbe: }}}")->SetActive(false);
    Spawn("{name: second, tag: Item, EarlyProbe: }");
    // Only the component is switched off, not its object, so it is still found.
    Spawn("{name: third, tag: Item, StepProbe: }")->Get<StepProbe>()->SetEnabled(false);
    const auto objectNames = [](const std::vector<Ref<GameObject>>& found) {
        std::vector<std::string> names;
        for (const Ref<GameObject>& object : found) names.push_back(object->name);
        return names;
    };
    const auto ownerNames = [&](const auto& found) {
        std::vector<Ref<GameObject>> owners;
        for (const auto& component : found) owners.emplace_back(&component->Owner());
        return objectNames(owners);
    };
    EXPECT_THAT(ownerNames(FindAll<StepProbe>()), ElementsAre("first", "second", "third"));
    EXPECT_THAT(ownerNames(FindAll<EarlyProbe>()), ElementsAre("second"));
    EXPECT_THAT(objectNames(FindAllByTag("Item")), ElementsAre("first", "second", "third"));
    EXPECT_FALSE(FindByName("inner"));
    EXPECT_EQ(FindByTag("Item")->name, "first");
}

TEST_F(Lifetime, ReparentingKeepsTheWorldPoseEvenUnderAMirror) {
    // The parent is turned by 90 degrees and mirrored by its negative x scale. The child must keep
    // its place, angle and size in the world through both; -30 degrees reads as 330.
    const Ref<GameObject> parent = Spawn("{at: [3, 1], angle: 90, scale: [-2, 2]}");
    const Ref<GameObject> child = Spawn("{at: [5, 5], angle: -30, scale: 3}");
    child->SetParent(parent);
    EXPECT_NEAR(Distance(child->Position(), {5, 5}), 0, 1e-4);
    EXPECT_NEAR(child->Angle(), 330, 1e-3);
    EXPECT_EQ(child->Scale(), Vec2(3, 3));
    // The angle and scale reported must agree with the full transform, where a leftover mirroring
    // would show.
    EXPECT_NEAR(Distance(child->WorldTransform().Direction(kRight), child->Right() * 3), 0, 1e-4);

    // An empty vector has no direction, so the angle stays.
    child->SetUp({});
    EXPECT_NEAR(child->Angle(), 330, 1e-3);

    // Hanging an object under its own child would close a circle, and a position that is not a
    // number would spoil whatever is computed from it. Each attempt leaves one error.
    parent->SetParent(child);
    child->SetPosition({NAN, 0});
    EXPECT_EQ(TakeErrors().size(), 2);
}

}  // namespace
