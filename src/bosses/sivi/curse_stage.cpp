// Sivi's shadow in the middle of the fight: she flees and throws pikes, and answers her wounds with a speech and a
// curse.

#include <algorithm>

#include "bosses/sivi/corruption.h"
#include "bosses/sivi/markers.h"
#include "bosses/sivi/sivi.h"
#include "enemies/projectiles/targeted_bullet.h"
#include "engine/physics/body.h"
#include "hero/character.h"
#include "online/achievements/achievement_manager.h"
#include "platform/device.h"
#include "world/hazards/damage_zone.h"

namespace game {

using namespace engine;

namespace {

/// She flees from a hero who is closer than this, and to a point that is at least this far from him.
constexpr float kTooClose = 4;
// How near to the speech point counts as having arrived.
constexpr float kAtSpeechPoint = 1.2f;
constexpr float kSamePool = 2;
// Beyond this many entries in `waterList`, a speech on a phone ends without a new curse.
constexpr std::size_t kMostPoolsOnPhone = 4;
constexpr float kThrowTime = 1;
// Must stay below `kThrowTime`, so that the pike leaves while the pose is still held, here with a
// quarter of a second to spare.
constexpr float kThrowRelease = 0.75f;

template <class Marker>
std::vector<Vec2> PlacesOf() {
    std::vector<Vec2> places;
    for (const Ref<Marker>& marker : FindAll<Marker>()) places.push_back(marker->Position());
    return places;
}

// Serves as a projection for the range algorithms, so that places are compared by their distance
// from `origin`.
auto DistanceFrom(Vec2 origin) {
    return [origin](Vec2 place) { return Distance(origin, place); };
}

}  // namespace

void BossSivi::RunCurseStage() {
    // Until `ThrowPike` clears the flag, nothing below runs: the countdowns stand still, and a
    // pool that is ready waits.
    if (waitToPike) return;
    for (float* countdown : {&_throwDelay, &_speechTime, &_preferation, &_escapeDelay}) *countdown -= Time::Delta();

    // Comes before the speech and the escape, so a pool can form during either of them.
    if (corruptionReady) FormPool();
    if (_speechActive) return ContinueSpeech();
    if (escapeWalk) return ContinueEscape();
    if (takenDamage >= takenDamagePerCorruption) return GoToSpeak();
    KeepAwayAndThrow();
}

/// A second curse on one spot makes its pool stronger.
void BossSivi::FormPool() {
    corruptionReady = false;
    const Vec2 spot = GetBestCorruptionPoint();
    const auto pool = std::ranges::find_if(waterList, [spot](const Ref<SiviCorruptedWater>& water) {
        // The list can hold empty references, so each is tested before its position is read.
        return water && Distance(water->Position(), spot) < kSamePool;
    });
    if (pool == waterList.end()) {
        corruptedWaterPreff.CreateAt(spot);
    } else {
        ++(*pool)->Get<ObjectDPT>()->multiply;
    }
}

Vec2 BossSivi::GetBestCorruptionPoint() const {
    const std::vector<Vec2> places = PlacesOf<CorruptionPoint>();
    // `min` needs at least one element, hence the test. The nearest marker to the ground where the
    // hero last stood wins.
    return places.empty() ? Vec2() : std::ranges::min(places, {}, DistanceFrom(Hero().lastCharacterGround));
}

// Usually runs twice for one speech. Far from the point it only starts the walk, and `takenDamage`
// stays over the limit, so `RunCurseStage` calls it again once the escape is over. Only on arrival
// is the damage cleared and the speech begun.
void BossSivi::GoToSpeak() {
    // Set before the distance is checked, so she cannot be hurt on the way either.
    // `ContinueSpeech` lifts it at the end.
    isImmortal = true;
    const Vec2 speechPoint = pointOfBlahBlah->Position();
    if (Distance(Position(), speechPoint) > kAtSpeechPoint) return BeginEscape(speechPoint);

    _speechActive = true;
    _speechTime = speechTime;
    takenDamage = 0;
    HoldPose(EnemyAnimaStates::Spell1, kUntilReleased);
    Pose(EnemyAnimaStates::Spell1, "Spell1");
    SayOneOf(siviSpeechList);
}

void BossSivi::ContinueSpeech() {
    if (_speechTime > 0) {
        PlayUnlessPlaying("Spell1");
        rb->SetType(BodyType::Dynamic);
        return AchievementManager::SetData("Yklonenee", "TVE_001", 1);
    }
    _speechActive = false;
    isImmortal = false;
    // The pose was held with `kUntilReleased`, so it would not end by itself.
    ReleasePose();
    Pose(EnemyAnimaStates::Idle, "Idle");
    if (platform::Device::IsPhone() && waterList.size() > kMostPoolsOnPhone) return;
    corruptedWaterBuff.CreateUnder(Hero().Owner());
}

void BossSivi::KeepAwayAndThrow() {
    if (DistanceToHero() < kTooClose && _escapeDelay <= 0) {
        PlayShot("otstyplenee", true);
        _escapeDelay = escapeDelay;
        BeginEscape(FindBestPointRandom());
    }
    // A held pose, such as that of a throw, must run out before she can throw again or go back to
    // idling.
    if (IsPoseHeld()) return;

    if (_throwDelay <= 0 && _preferation <= 0) {
        waitToPike = true;
        _throwDelay = throwDelay;
        FaceToTarget();
        HoldPose(EnemyAnimaStates::Spell6, kThrowTime);
        BeginAttack(EnemyAnimaStates::Spell6, "Spell6");
        PlayShot("perevoorygenee", true);
        CallAfter("ThrowPike", kThrowRelease);
    } else if (isGrounded) {
        Pose(EnemyAnimaStates::Idle, "Idle");
    }
}

Vec2 BossSivi::FindBestPointRandom() const {
    const std::vector<Vec2> places = PlacesOf<SiviEscapePoint>();
    if (places.empty()) return Position();

    const auto fromHero = DistanceFrom(Hero().Position());
    // Leaving out the last place is possible only because the list is known not to be empty. A
    // single place therefore leaves `far` empty.
    std::vector<Vec2> far(places.begin(), places.end() - 1);  // The last is kept as a way out of a corner.
    std::erase_if(far, [&](Vec2 place) { return fromHero(place) < kTooClose; });
    // With no place far enough, the farthest of all is taken, the last included. Otherwise the
    // choice is random, so her flight cannot be foretold.
    return far.empty() ? std::ranges::max(places, {}, fromHero) : Random::Pick(far);
}

void BossSivi::ThrowPike() {
    waitToPike = false;
    TargetedBullet& pike = *siviPike.CreateAt((facedRight ? rightPoint : leftPoint)->Position());
    // The direction is taken from the pike's own position, so it has to be created first.
    pike.Owner().SetUp(AimPoint() - pike.Position());
    pike.damage = static_cast<float>(pikeDamage);
}

}  // namespace game
