/*
 * Checks the timing of visual effects, spawners, lifetimes and delayed switches. Each case spawns
 * a small object from YAML and lets time pass to just before and just after the moment in
 * question. It then looks at colour, position, activity or whether the reference is still alive.
 * The yard is opened anew in SetUp, so the hero is there for the effects that depend on him.
 */
#include "engine/render/sprite.h"
#include "level_test.h"
#include "world/effects/color_blink.h"
#include "world/effects/effect_manager.h"
#include "world/lifetime/self_destroy.h"

namespace game {
namespace {
using namespace engine;

class EffectTest : public LevelTest {
protected:
    void SetUp() override { OpenYard(); }

    /// Where the objects of that tag are, from the oldest.
    static std::vector<float> PlacesOf(std::string_view tag) {
        // Copies of one tag are found in the order of their creation, which lets a test compare
        // the sequence of places as well as their number.
        std::vector<float> places;
        for (const auto& object : FindAllByTag(tag)) places.push_back(object->Position().x);
        return places;
    }
};

TEST_F(EffectTest, AFlashShowsItsColourThenWhiteAndRestartsOnEachHit) {
    ColorBlink& blink = *Spawn("{Sprite: {}, ColorBlink: {}}")->Get<ColorBlink>();
    // Held by reference, so every later check reads the colour of that moment.
    const Color& shown = blink.Get<Sprite>()->color;
    blink.BlinkLikeDamage();
    Wait(0.5f);
    EXPECT_EQ(shown, blink.damageColor);
    // The second flash starts while the first is still on. Its own colour is there 0.9 seconds
    // later and has turned white by 1.7, but the type stays set until the white phase is over as
    // well, by 2.2.
    blink.BlinkLikeImmortal();
    Wait(0.9f);
    EXPECT_EQ(shown, blink.immortalColor);
    Wait(0.8f);
    EXPECT_EQ(shown, kWhite);
    EXPECT_EQ(blink.activeType, ColorBlink::BlinkType::Immortal);
    Wait(0.5f);
    EXPECT_EQ(shown, kWhite);
    EXPECT_EQ(blink.activeType, ColorBlink::BlinkType::None);

    blink.BlinkLikeDied();
    // A hit after death must not start a new flash: five seconds later the sprite is still dark.
    blink.BlinkLikeDamage();
    Wait(5);
    EXPECT_LT(shown.r, 0.1f);
}

TEST_F(EffectTest, EveryNamedEffectCleansUpAndAnUnknownOneIsBlank) {
    std::vector<Ref<GameObject>> copies;
    for (const auto& entry : EffectManager::manager->effects)
        copies.push_back(EffectManager::GetEffect(entry.name).Create());
    Wait(1.5f);
    // An effect that failed to remove itself within 1.5 seconds would leave its reference alive
    // here.
    for (const auto& copy : copies) EXPECT_FALSE(copy);
    // An unknown name yields a template without components, so callers can create it like any
    // other and nothing is shown.
    EXPECT_TRUE(EffectManager::GetEffect("jumpdovan").Create()->Components().empty());
}

TEST_F(EffectTest, AnAfterimageKeepsTheLookOfItsMoment) {
    Spawn(R"(
Sprite: {picture: world/crate, flipX: true}
DopplerEffect: {dopplerEffectPreff: afterimage, targetGraphics: ., useEffect: true}
)",
          {3, 1});
    Wait(0.1f);
    const auto image = FindByName("afterimage");
    ASSERT_TRUE(image);
    // The picture's direction and the place are taken over from the source at the moment the image
    // is made.
    EXPECT_TRUE(image->Get<Sprite>()->flipX);
    EXPECT_EQ(image->Position(), Vec2(3, 1));
}

TEST_F(EffectTest, SpawnersTakeTurnsAmongPointsAndNeverHangOnTooFew) {
    // A, B and C lie at 1, 2 and 3, so the numbers in a list name the points used. A single point
    // is simply repeated, as in 3, 3, 3. With dontSpawnBeforeDead a second copy has to wait while
    // the first lives, and without a point the copy appears at the spawner itself.
    const struct {
        const char* component;
        std::vector<float> places;
    } cases[] = {
        {"EffectsSpawner: {points: [A, B, C], effects: [./Mark], time: 0.2}", {2, 1, 2}},
        {"EffectsSpawner: {points: [A, B], effects: [./Mark], time: 0.2}", {2, 1, 2}},
        {"SpawnableItem: {randomPosition: true, randomPointsList: [C], objectToSpawn: ./Mark, delay: 0.2}", {3, 3, 3}},
        {"SpawnableItem: {objectToSpawn: ./Mark, dontSpawnBeforeDead: true}", {0}},
        {"EffectSpawner: {spawnPoint: B, effect: ./Mark, time: 0.1, randomLateTime: 0, cycled: false}", {2}},
    };
    for (const auto& [component, places] : cases) {
        // The Mark to be copied lies on an inactive shelf, so it is not itself among the places
        // counted.
        const auto spawner = Spawn(std::string(component) + R"(
children: {A: {at: [1, 0]}, B: {at: [2, 0]}, C: {at: [3, 0]}, Shelf: {active: false, children: {Mark: {tag: Mark}}}})");
        // At intervals of 0.2 this leaves room for copies at 0, 0.2 and 0.4, and stops short of
        // the one at 0.6.
        Wait(0.55f);
        EXPECT_EQ(PlacesOf("Mark"), places) << component;
        // The spawner goes first and a frame passes, so that it cannot add a mark after the old
        // ones are cleared. Leftovers would be counted in the next case.
        spawner->Destroy();
        RunFrames();
        for (const auto& mark : FindAllByTag("Mark")) mark->Destroy();
    }
}

TEST_F(EffectTest, ALifetimeCanWaitForTheHeroAndIsCutShortFarFromHim) {
    // The two objects lie on either side of a distance of 12 from the hero. The one beyond it is
    // gone within half a second, while the nearer one lives out its time.
    const auto far = Spawn("SelfDestroy: {}", {12.1f, 0});
    const auto timed = Spawn("SelfDestroy: {}", {11.9f, 0});
    const auto patient = Spawn("SelfDestroy: {timeWithPauseController: true}");
    // The patient object does not age while the hero is locked, so the next 1.5 seconds do not
    // count for it. Once he is free it lasts between 0.9 and 1.1 seconds more.
    Hero().LockPlayer(true);
    Wait(0.5f);
    EXPECT_FALSE(far);
    EXPECT_TRUE(timed);
    Wait(1);
    EXPECT_FALSE(timed);

    Hero().LockPlayer(false);
    Wait(0.9f);
    EXPECT_TRUE(patient);
    Wait(0.2f);
    EXPECT_FALSE(patient);
}

TEST_F(EffectTest, TimedSwitchesActWhenTheirTimeIsUp) {
    const struct {
        const char* yaml;
        bool endsActive;
    } cases[] = {
        {"children: {It: {HideAfterTime: {time: 1}}}", false},
        {"children: {It: {ondestroytime: {time: 1}}}", false},
        {"{ontime: {on: It, timeToInvoke: 1}, children: {It: {active: false}}}", true},
        {"{offtime: {of: It, timeToInvoke: 1}, children: {It: {}}}", false},
        {"{DetachByTime: {time: 1, objects: [It]}, children: {It: {active: false}}}", true},
        {"{LateAwakeObjects: {time: 0.5, objects: [First, It]}, children: {First: {}, It: {active: false}}}", true},
    };
    for (const auto& [yaml, endsActive] : cases) {
        const auto it = Spawn(yaml)->FindChild("It");
        Wait(0.9f);
        EXPECT_NE(it->IsActive(), endsActive) << yaml;
        Wait(0.2f);
        // Some switches destroy the object instead of hiding it, so the reference has to be tested
        // before it is asked.
        EXPECT_EQ(it && it->IsActive(), endsActive) << yaml;
    }
}

}  // namespace
}  // namespace game
