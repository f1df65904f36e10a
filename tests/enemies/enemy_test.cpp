/*
 * Implements the shared enemy fixture: it opens the yard with a chosen hero, adds plain boxes as
 * walls or shields, and runs frames until a condition holds.
 */
#include "enemies/enemy_test.h"

#include "enemies/placement/wake_zones.h"
#include "engine/physics/collider.h"
#include "hero/follower.h"

using namespace engine;
using namespace game;

namespace {

constexpr float kFramesPerSecond = 60;

Ref<BoxCollider> AddBox(const std::string& tag, Vec2 centre, Vec2 size) {
    const Ref<GameObject> object = GameObject::Create(tag, centre);
    object->tag = tag;
    const Ref<BoxCollider> box = object->Add<BoxCollider>();
    box->SetSize(size);
    return box;
}

}  // namespace

void EnemyTest::EnterYard(CharChoice::Char who) {
    // The character is chosen before the scene is loaded, and the assertion confirms that the
    // yard's hero is that one.
    Run(fmt::format("wait 0.1\n call CharChoice.SetChar {}\n scene yard\n wait 0.5", static_cast<int>(who)));
    ASSERT_EQ(Hero().characterInfo, who);
    Follower::main->SetEnabled(false);
}

void EnemyTest::MakeHard() {
    CharHandler::charHandler->currentDif = CharChoice::Difficult::HARD;
}

void EnemyTest::BuildWall(float x, float height) {
    // Centred at half its height, the box stands on y 0; x 4 and height 1 cover 3.5 to 4.5.
    AddBox("Ground", {x, height / 2}, {1, height});
}

void EnemyTest::RaiseShield() {
    // Covers 0.55 to 0.85 in front of where the hero stands now; it does not follow him.
    const Ref<BoxCollider> shield = AddBox("Character", Hero().Position() + Vec2{0.7f, 0.9f}, {0.3f, 1.8f});
    shield->SetTrigger(true);
    shield->Owner().SetLayer(Character::kLayer);
}

void EnemyTest::RemoveSensor(Enemy& enemy) {
    enemy.Get<WakeSensor>()->SetEnabled(false);
}

bool EnemyTest::Within(float seconds, FunctionRef<bool()> condition) {
    // The condition is checked before each frame and again at the end, so it must be free of side
    // effects.
    for (int frames = RoundToInt(seconds * kFramesPerSecond); frames > 0 && !condition(); --frames) RunFrames();
    return condition();
}
