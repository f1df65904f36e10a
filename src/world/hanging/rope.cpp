/*
 * Keeps a line and its edge collider stretched between this object and a hanging body, and lets
 * the body fall when the rope is cut or its own object destroyed. A cut removes the line, collider
 * and joint but leaves this object, which OnFrame destroys once the body is gone. CollapseChilds
 * is separate: it frees a group's children as falling rubble.
 */
#include "world/hanging/rope.h"

#include <vector>

#include "enemies/conditions.h"
#include "enemies/projectiles/abstract_bullet.h"
#include "engine/physics/hinge.h"
#include "engine/render/line.h"
#include "world/hero_contact.h"

namespace game {
using namespace engine;
namespace {

// Smaller moves of the far end aren't worth a redraw.
constexpr float kLeastMove = 0.00001f;
/// How long a body lasts once it has lost its rope.
constexpr float kFallTime = 1.5f;
constexpr float kTwistPerUnit = 25;
constexpr float kDropImpulse = 10;
constexpr float kRubbleTime = 3;

}  // namespace

DESCRIBE(TwoPointsRope, FIELDS(endPoint, rope, col, targetRB, joint), STATE(lastPoint), METHODS(Redraw));

void TwoPointsRope::Redraw() {
    if (!rope || !col) return;
    rope->points = {Position(), lastPoint};
    // The line takes world positions, but the collider's points are in its owner's space, so both
    // ends are converted.
    const Affine toCollider = col->Owner().WorldTransform().Inverse();
    col->SetPoints({toCollider.Point(Position()), toCollider.Point(lastPoint)});
}

void TwoPointsRope::OnStart() {
    lastPoint = endPoint->Position();
    Redraw();
}

void TwoPointsRope::OnFrame() {
    // After a cut this comes about 1.5 seconds later, when the body's timed destruction is done.
    // OnDestroy then finds no body and returns at once.
    if (!targetRB) return Owner().Destroy();
    // A body that has broken lets go of its children, the far end among them.
    if (!endPoint || Distance(endPoint->Position(), lastPoint) <= kLeastMove) return;
    lastPoint = endPoint->Position();
    Redraw();
}

void TwoPointsRope::OnTriggerEnter(Collider& other) {
    if (other.Owner().tag != kMonsterTag || !other.Get<AbstractBullet>()) return;
    if (targetRB) {
        targetRB->gravityScale = 1;
        targetRB->Owner().Destroy(kFallTime);
    }
    // The body may keep moving the far end after this, but Redraw returns early without a line or
    // collider.
    if (rope) rope->RemoveComponent();
    if (col) col->RemoveComponent();
    if (joint) joint->RemoveComponent();
}

// Covers the rope's object going while the body still hangs. The spin grows with the body's
// sideways offset: 0.4 units to the right gives 0.4 * 25 = 10, and the same to the left gives -10.
// The impulse pushes it along its own down direction.
void TwoPointsRope::OnDestroy() {
    if (!targetRB) return;
    targetRB->AddAngularImpulse((targetRB->Position().x - Position().x) * kTwistPerUnit);
    targetRB->AddImpulse(targetRB->Owner().Up() * -kDropImpulse);
    targetRB->Owner().Destroy(kFallTime);
}

DESCRIBE(CollapseChilds, FIELDS(target));

void CollapseChilds::OnTriggerEnter(Collider& other) {
    if (!HeroOf(other) || !other.Get<AbstractBullet>()) return;
    // Copied first, because unparenting a piece changes the list of children that the loop would
    // otherwise be walking.
    const std::vector<GameObject*> pieces(target->Children().begin(), target->Children().end());
    for (GameObject* piece : pieces) {
        piece->SetParent(nullptr);
        // A piece that already has a body keeps it and is only made dynamic.
        const Ref<Body> body = piece->Get<Body>();
        (body ? body : piece->Add<Body>())->SetType(BodyType::Dynamic);
        piece->Destroy(kRubbleTime);
    }
}

}  // namespace game
