#include "engine/physics/internal/simulation.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge.h"
#include "engine/physics/internal/fixtures.h"
#include "engine/physics/physics.h"

namespace engine::physics {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
/// Long chains need many more rounds to pass a load up from link to link.
constexpr int kJointedIterations = 24;
/// A collider that has shifted less than this on its body has only picked up rounding.
constexpr float kLeastShift = 1e-3f;
/// A floor that drops further than this in one step leaves its riders to fall.
constexpr float kLongestDescent = 0.1f;

bool AreAlike(const b2Transform& a, const b2Transform& b) {
    return b2Distance(a.p, b.p) < kLeastShift && b2Distance(a.q.GetXAxis(), b.q.GetXAxis()) < kLeastShift;
}

Rigid* RigidBehind(b2Body& twin) {
    return reinterpret_cast<Rigid*>(twin.GetUserData().pointer);
}

int Depth(const GameObject& object) {
    return object.Parent() ? 1 + Depth(*object.Parent()) : 0;
}

/// Box2D looks for new contacts before a step only if something was placed since the last one.
void RefilterFixtures(b2Body& host, const std::vector<b2Fixture*>& fixtures) {
    for (b2Fixture* fixture : fixtures) fixture->Refilter();
    host.SetTransform(host.GetPosition(), host.GetAngle());
}

b2RevoluteJointDef DefinitionOf(const Hinge& hinge, b2Body& support, b2Body& hanging) {
    const Vec2 supportScale = hinge.connectedBody ? hinge.connectedBody->Owner().Scale() : Vec2{1, 1};
    b2RevoluteJointDef definition;
    definition.Initialize(&support, &hanging, hanging.GetWorldPoint(ToBox2D(hinge.anchor * hinge.Owner().Scale())));
    if (!hinge.findsAnchor) definition.localAnchorA = SaneOrZero(hinge.connectedAnchor * supportScale);
    return definition;
}

/// Lays a chain out link by link. Left to pull its links out of a heap, the solver would start it off with a lash.
void BringToPin(const b2RevoluteJointDef& joint) {
    b2Body& hanging = *joint.bodyB;
    const b2Vec2 gap = joint.bodyA->GetWorldPoint(joint.localAnchorA) - hanging.GetWorldPoint(joint.localAnchorB);
    hanging.SetTransform(hanging.GetPosition() + gap, hanging.GetAngle());
}

}  // namespace

Simulation::Simulation() : world(ToBox2D(Physics::kGravity)) {
    // A sleeping body would hang in the air when the game moves its floor away by position.
    world.SetAllowSleeping(false);
    world.SetContactFilter(&rules);
    world.SetContactListener(&rules);
    world.SetDestructionListener(this);
    const b2BodyDef definition;
    anchorOfWorld = world.CreateBody(&definition);
}

void Simulation::Add(Body& body) {
    body.rigid = rigids.emplace_back(std::make_unique<Rigid>(body, world)).get();
}

void Simulation::Remove(Body& body) {
    const Rigid* rigid = std::exchange(body.rigid, nullptr);
    std::erase_if(rigids, [&](const auto& candidate) { return candidate.get() == rigid; });
}

void Simulation::Add(Hinge& hinge) {
    links.push_back({&hinge});
}

void Simulation::Remove(Hinge& hinge) {
    const auto link = std::ranges::find(links, &hinge, &Link::hinge);
    if (link->joint) world.DestroyJoint(link->joint);
    links.erase(link);
}

void Simulation::Remove(Presence& presence) {
    if (!presence.solid) return;
    const Solid solid = std::move(*presence.solid);
    presence.solid.reset();
    for (b2Fixture* fixture : solid.fixtures) solid.host->DestroyFixture(fixture);
    if (solid.ownsHost) {
        world.DestroyBody(solid.host);
    } else {
        RigidBehind(*solid.host)->needsMass = true;
    }
}

void Simulation::Refilter(const Presence& presence) {
    if (presence.solid) RefilterFixtures(*presence.solid->host, presence.solid->fixtures);
}

void Simulation::Step(float seconds, const std::vector<Presence*>& changed) {
    for (const auto& rigid : rigids) NoteShift(rigid->twin, rigid->Place());
    for (Presence* presence : changed) UpdateSolid(*presence);
    for (Link& link : links) Join(link);
    for (const auto& rigid : rigids) rigid->Launch();
    LowerRiders();

    const bool hasJoints = world.GetJointCount() > 0;
    world.Step(seconds, hasJoints ? kJointedIterations : kVelocityIterations,
               hasJoints ? kJointedIterations : kPositionIterations);
    WriteBack();
}

std::vector<Pair> Simulation::Collisions() {
    std::vector<Pair> pairs;
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        if (IsPressing(*contact)) pairs.emplace_back(OwnerOf(contact->GetFixtureA()), OwnerOf(contact->GetFixtureB()));
    }
    SortAndMerge(pairs);
    return pairs;
}

void Simulation::UpdateSolid(Presence& presence) {
    if (presence.collider.IsTrigger() || presence.leaves.empty()) return Remove(presence);

    Rigid* rigid = RigidOf(presence.body);
    const b2Transform poseOnHost = rigid ? b2MulT(PoseOf(presence.body->Owner()), presence.pose) : PoseAt(b2Vec2_zero);
    if (!presence.solid) return MakeSolid(presence, rigid, poseOnHost);

    Solid& solid = *presence.solid;
    if (RigidBehind(*solid.host) != rigid || solid.shapeVersion != presence.shapeVersion ||
        !AreAlike(solid.poseOnHost, poseOnHost)) {
        Remove(presence);
        return MakeSolid(presence, rigid, poseOnHost);
    }
    if (solid.ownsHost) {
        NoteShift(*solid.host, presence.pose.p - solid.host->GetPosition());
        solid.host->SetTransform(presence.pose.p, presence.pose.q.GetAngle());
    }
    const int layer = presence.collider.Owner().Layer();
    if (std::exchange(solid.layer, layer) != layer) RefilterFixtures(*solid.host, solid.fixtures);
}

void Simulation::MakeSolid(Presence& presence, Rigid* rigid, const b2Transform& poseOnHost) {
    b2BodyDef ownHost;
    ownHost.position = presence.pose.p;
    ownHost.angle = presence.pose.q.GetAngle();
    b2Body* host = rigid ? &rigid->twin : world.CreateBody(&ownHost);
    if (rigid) rigid->needsMass = true;

    std::vector<b2Fixture*> fixtures = MakeFixtures(presence, *host, poseOnHost);
    // Fixtures are what tells a solid that its body has gone, so none may be kept without them.
    if (rigid && fixtures.empty()) return;
    presence.solid = Solid{.host = host,
                           .ownsHost = !rigid,
                           .fixtures = std::move(fixtures),
                           .poseOnHost = poseOnHost,
                           .shapeVersion = presence.shapeVersion,
                           .layer = presence.collider.Owner().Layer()};
}

void Simulation::NoteShift(b2Body& body, b2Vec2 shift) {
    const bool sinks = body.GetType() != b2_dynamicBody && shift.y < 0 && shift.y > -kLongestDescent;
    if (sinks) descents.push_back({&body, shift.y});
}

// A floor lowered by position has no velocity for its riders to share. Left alone they would fall after it in tiny
// hops, losing their footing every other step.
void Simulation::LowerRiders() {
    for (const auto [floor, drop] : descents) {
        for (const b2ContactEdge* edge = floor->GetContactList(); edge; edge = edge->next) {
            Rigid& rider = *RigidBehind(*edge->other);
            if (rider.wasLifted || !StandsOn(rider.twin, *edge->contact)) continue;
            rider.twin.SetTransform(rider.twin.GetPosition() + b2Vec2{0, drop}, rider.twin.GetAngle());
            rider.wasLifted = true;
        }
    }
    descents.clear();
}

void Simulation::Join(Link& link) {
    Hinge& hinge = *link.hinge;
    if (link.joint || (link.hadPartner && !hinge.connectedBody)) return;
    Rigid* own = RigidOf(hinge.Owner().Get<Body>().Get());
    Rigid* other = RigidOf(hinge.connectedBody.Get());
    if (!own || own == other || (hinge.connectedBody && !other)) return;
    if (!IsSane(hinge.anchor * hinge.Owner().Scale())) return;

    b2RevoluteJointDef definition = DefinitionOf(hinge, other ? other->twin : *anchorOfWorld, own->twin);
    if (own->twin.GetType() == b2_dynamicBody && !own->twin.GetJointList()) BringToPin(definition);
    link.joint = world.CreateJoint(&definition);
    own->needsMass = true;
    link.hadPartner = other != nullptr;
}

// Parents go first: moving one drags its children along, and a child with a body of its own then corrects that.
void Simulation::WriteBack() {
    std::vector<std::pair<int, Rigid*>> byDepth;
    for (const auto& rigid : rigids) byDepth.emplace_back(Depth(rigid->body.Owner()), rigid.get());
    // Bodies are mostly made after those above them, so the order seldom needs sorting; checking is cheaper.
    const auto depthOf = &std::pair<int, Rigid*>::first;
    if (!std::ranges::is_sorted(byDepth, {}, depthOf)) std::ranges::stable_sort(byDepth, {}, depthOf);
    for (const auto& [depth, rigid] : byDepth) rigid->WriteBack();
}

Rigid* Simulation::RigidOf(const Body* body) {
    return body ? body->rigid : nullptr;
}

void Simulation::SayGoodbye(b2Joint* joint) {
    std::ranges::find(links, joint, &Link::joint)->joint = nullptr;
}

void Simulation::SayGoodbye(b2Fixture* fixture) {
    OwnerOf(fixture).solid.reset();
}

}  // namespace engine::physics
