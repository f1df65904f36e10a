/*
 * Builds a floating number from one glyph object per character and lets it expire by itself. The
 * public Create calls differ in tint and scale and meet in Spawn, which fills a new frame. From
 * then on the frame counts down two timers in its physics steps: the first scatters the glyphs,
 * the second destroys the frame.
 */
#include "interface/hud/damage_numbers.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/ui/box.h"
#include "engine/ui/image.h"
#include "foundation/tools/developer_keys.h"
#include "hero/character.h"

namespace game {
using namespace engine;

namespace {

constexpr Color kEnemyHurtColor{0.74f, 0.54f, 0};
constexpr Color kHeroHealthColor{0.88f, 1.02f, 0};
constexpr Color kHeroEnergyColor{0.396f, 0.32f, 0.968f};

constexpr float kFullScale = 0.02005f;
constexpr float kEnemyScale = kFullScale * 0.8f;
constexpr float kHeroScale = kFullScale * 0.9f;

constexpr Vec2 kGainOffset{0, 0.6f};
constexpr float kLossJitter = 0.3f;
constexpr int kWaysToLeave = 4;

// The key that shows a sample, for judging the glyphs.
constexpr KeyCode kSampleKey = KeyCode::P;
constexpr Vec2 kSampleOffset{0, 2};
constexpr int kLeastSample = 99;
constexpr int kSampleLimit = 9999;

// Shifts each axis by up to 0.3 either way, so that repeated losses at one point do not all lie
// exactly on top of each other.
Vec2 Jitter() {
    const float x = Random::Range(-kLossJitter, kLossJitter);
    return {x, Random::Range(-kLossJitter, kLossJitter)};
}

}  // namespace

void UIDamageFrame::ApplyNumber(const Template& objNum) {
    objNum.CreateUnder(Owner());
}

// Tints the glyphs that exist at the time of the call, so it has to come after the last
// ApplyNumber.
void UIDamageFrame::ApplyColor(Color tint) {
    color = tint;
    for (const GameObject* glyph : Owner().Children()) {
        if (const Ref<Image> image = glyph->GetInChildren<Image>()) image->color = color;
    }
}

void UIDamageFrame::ApplyPosition(Vec2 pos) {
    position = pos;
    rect->PlaceInWorld(position);
}

void UIDamageFrame::RemoveAll() {
    // Keeps the physics step from restarting the animations until the frame is destroyed.
    isCallToRemove = true;
    for (const Ref<Animator>& glyph : Owner().GetAllInChildren<Animator>()) {
        // Each glyph draws its own number, so the glyphs of one frame can leave in different ways.
        glyph->Play(fmt::format("RemoveAnimation_{}", Random::Range(1, kWaysToLeave + 1)));
    }
}

void UIDamageFrame::DestroyAll() {
    Owner().Destroy();
}

void UIDamageFrame::OnPhysicsStep() {
    removeTime -= Time::Delta();
    // Both timers run from the start. With the defaults of 1 and 2, the glyphs have one second to
    // leave before the frame goes.
    destroyTime -= Time::Delta();
    if (removeTime <= 0 && !isCallToRemove) RemoveAll();
    if (destroyTime <= 0) DestroyAll();
}

void UIDamageNumbers::CreateDamageFrame(int num, Vec2 position) {
    Spawn(num, position, num > 0 ? kEnemyHurtColor : kGreen, kEnemyScale);
}

void UIDamageNumbers::CreateDamageFrameCharacter(int num, Vec2 position) {
    Spawn(num, position, kHeroHealthColor, kHeroScale);
}

void UIDamageNumbers::CreateManaFrame(int num, Vec2 position) {
    Spawn(num, position, kHeroEnergyColor, kHeroScale);
}

void UIDamageNumbers::Spawn(int num, Vec2 position, Color color, float scale) {
    if (!damageNumbers || num == 0) return;
    const Ref<UIDamageFrame> frame = damageNumbers->framePreff.CreateUnder(damageNumbers->Owner());
    for (const char symbol : std::to_string(num)) {
        // The sign has the slot after the digits: -25 becomes the glyphs 10, 2 and 5.
        frame->ApplyNumber(damageNumbers->nums[symbol == '-' ? kGainSign : symbol - '0']);
    }
    frame->ApplyColor(color);
    frame->Owner().SetLocalScale({scale, scale});
    // A gain appears at a fixed height above the point, a loss scattered around it.
    frame->ApplyPosition(position + (num < 0 ? kGainOffset : Jitter()));
}

void UIDamageNumbers::OnFrame() {
    if (!Input::WentUp(kSampleKey) || !AreCheatKeysOn() || !Character::activeCharacter) return;
    const int sample = Random::Range(kLeastSample, kSampleLimit);
    CreateDamageFrame(sample, Character::activeCharacter->Position() + kSampleOffset);
}

DESCRIBE(UIDamageFrame, FIELDS(rect, removeTime, destroyTime), METHODS(RemoveAll, DestroyAll),
         STATE(isCallToRemove, color, position));
DESCRIBE(UIDamageNumbers, FIELDS(nums, framePreff),
         METHODS(CreateDamageFrame, CreateDamageFrameCharacter, CreateManaFrame), STATICS(damageNumbers));

}  // namespace game
