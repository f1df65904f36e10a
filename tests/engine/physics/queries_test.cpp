/*
 * Small scenes are built from YAML and then questioned through the static `Physics` calls:
 * raycasts, circle casts, overlaps and checks. Objects are moved, resized or put on another layer
 * and queried again with no frame run between, so the queries themselves have to notice the
 * change. Only the ball in the terrain cave needs simulated time. The last test leaves the world
 * alone and covers how masks and the layer table are read.
 */
#include "engine/physics/physics_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Queries = PhysicsTest;

TEST_F(Queries, RaysMeetEveryKindOfColliderAtItsSurface) {
    // The number is the x at which a ray along y = 0 from the left first meets the shape. Scaling
    // by -2 turns the box's offset into -1 and its half width into 2, hence -3. The circle raised
    // by 0.3 is met at its half chord, sqrt(0.25 - 0.09) = 0.4. Under uneven scale a circle takes
    // the larger factor, so 0.5 becomes 1.5. The concave polygon is met at the tip of its notch.
    const std::vector<std::pair<std::string, float>> leftSides{
        {"BoxCollider: {size: [2, 1], offset: [0.5, 0]}", -0.5f},
        {"BoxCollider: {size: [2, 1], offset: [0.5, 0]}, scale: [-2, 1]", -3},
        {"BoxCollider: {size: [1, 4], isTrigger: true}, angle: 90", -2},
        {"CircleCollider: {radius: 0.5, offset: [0, 0.3]}", -0.4f},
        {"CircleCollider: {radius: 0.5}, scale: [1, 3]", -1.5f},
        {"CapsuleCollider: {size: [1, 2], offset: [0, 0.8]}", -0.4f},
        {"CapsuleCollider: {size: [3, 1]}", -1.5f},
        {"PolygonCollider: {points: [[-2, 1], [2, 1], [2, -1], [-2, -1], [1, 0]]}", 1},
        {"EdgeCollider: {points: [[0, 2], [0, 1], [2, -1]]}", 1},
        {"Terrain: {cells: '.##', offset: [0, -0.5]}", 1},
    };
    for (const auto& [fields, leftSide] : leftSides) {
        const Thing thing = Make("Thing", fields);
        // The direction is 30 long, yet the distance comes back in world units: a left side at
        // -0.5 has to give 4.5.
        const Hit hit = Physics::Raycast({-5, 0}, {30, 0}, 10);
        EXPECT_EQ(hit.collider, thing->Get<Collider>()) << fields;
        EXPECT_NEAR(hit.point.x, leftSide, 1e-3) << fields;
        EXPECT_NEAR(hit.distance, leftSide + 5, 1e-3) << fields;
        // A range that ends 0.01 before the surface must find nothing.
        EXPECT_FALSE(Physics::Raycast({-5, 0}, kRight, leftSide + 4.99f)) << fields;
        // Left active, this shape could stand in the way of the next one's ray.
        thing->SetActive(false);
    }
}

TEST_F(Queries, SeeTheNearestAndEveryChangeAtOnce) {
    const Thing far = Make("Far", "at: [6, 0], BoxCollider: {}");
    const Thing caller =
        Make("Caller", "Body: {}, CapsuleCollider: {}, children: {Arm: {at: [3, 0], BoxCollider: {}}}");
    const auto seen = [](LayerMask mask = kRayLayers) {
        const Hit hit = Physics::Raycast({}, kRight, INFINITY, mask);
        return hit ? fmt::format("{} {:.1f}", hit.collider->Owner().name, hit.distance) : "nothing";
    };
    // The ray starts inside the caller's own capsule, which counts as a hit at distance 0.
    EXPECT_EQ(seen(), "Caller 0.0");
    // The layer applies to this object alone: its child Arm stays visible, with its near side at 3
    // - 0.5 = 2.5.
    caller->SetLayer(kIgnoreRaysLayer);
    EXPECT_EQ(seen(), "Arm 2.5");
    EXPECT_EQ(seen(kAllLayers), "Caller 0.0");
    // The Arm is carried up with its parent, which leaves the ray free as far as 6 - 0.5 = 5.5.
    caller->SetPosition({0, 9});
    EXPECT_EQ(seen(), "Far 5.5");
    far->Get<BoxCollider>()->SetSize({4, 1});
    EXPECT_EQ(seen(), "Far 4.0");
    EXPECT_EQ(seen(LayerMask::Of({9})), "nothing");
}

TEST_F(Queries, MeetTheNearestEitherWayInAFileOfThingsOnLongGroundAndFarOut) {
    // Centres 0.5 apart and widths of 0.3 leave gaps of 0.2. A ray from 4.25 therefore starts
    // midway between Box8, ending at 4.15, and Box9, beginning at 4.35, and is 0.10 from either.
    for (int i = 0; i < 20; ++i)
        Make(fmt::format("Box{}", i), fmt::format("at: [{}, 0], BoxCollider: {{size: [0.3, 1]}}", 0.5f * i));
    Make("Ground", "at: [0, -1], BoxCollider: {size: [300, 1]}");
    Make("Plank", "at: [0, 3], BoxCollider: {size: [10, 0.2]}");
    const Thing far = Make("Far", "at: [30000, 0], CircleCollider: {}");
    const auto seen = [](Vec2 from, Vec2 way) {
        const Hit hit = Physics::Raycast(from, way, 100);
        return hit ? fmt::format("{} {:.2f}", hit.collider->Owner().name, hit.distance) : "nothing";
    };
    const std::vector<std::tuple<Vec2, Vec2, std::string>> casts{
        {{4.25f, 0}, kRight, "Box9 0.10"}, {{4.25f, 0}, kLeft, "Box8 0.10"}, {{1.7f, 0}, kRight, "Box4 0.15"},
        {{2.3f, 0}, kLeft, "Box4 0.15"},   {{-1, 0}, kRight, "Box0 0.85"},   {{20, 0}, kLeft, "Box19 10.35"},
        {{3.1f, 5}, kDown, "Plank 1.90"},  {{30, 2}, kDown, "Ground 2.50"},  {{-20, 3}, kRight, "Plank 15.00"},
        {{20, 3}, kLeft, "Plank 15.00"},   {{29990, 0}, kRight, "Far 9.50"}, {{30010, 0}, kLeft, "Far 9.50"},
    };
    for (const auto& [from, way, expected] : casts) EXPECT_EQ(seen(from, way), expected) << from.x << " " << way.x;
    EXPECT_EQ(Physics::OverlapCircle({30000, 0}, 0.1f), far->Get<Collider>());
    // Box0 to Box2 and the Plank make four. Box3 begins at 1.35, and the Ground's top at -0.5 is
    // below the area.
    EXPECT_THAT(Physics::OverlapBoxAll({{-0.2f, -0.2f}, {1.2f, 3.2f}}), testing::SizeIs(4));
}

TEST_F(Queries, ALookerSeesPastItsOwnCollidersButNotPastItsParts) {
    const Thing looker =
        Make("Looker", "Body: {}, CapsuleCollider: {}, children: {Arm: {at: [3, 0], BoxCollider: {}}}");
    const Thing arm = looker->FindChild("Arm");
    const auto seen = [](const Hit& hit) {
        return hit ? fmt::format("{} {:.1f}", hit.collider->Owner().name, hit.distance) : "nothing";
    };
    // The last argument names the object whose own colliders are skipped. Its children still
    // count, and in the next line skipping the Arm does not skip its parent.
    EXPECT_EQ(seen(Physics::Raycast({}, kRight, INFINITY, kRayLayers, looker.Get())), "Arm 2.5");
    EXPECT_EQ(seen(Physics::CircleCast({}, 0.2f, kRight, INFINITY, kRayLayers, arm.Get())), "Looker 0.0");
    EXPECT_EQ(seen(Physics::Raycast({}, kLeft, INFINITY, kRayLayers, looker.Get())), "nothing");
}

TEST_F(Queries, APartFollowsEveryMoveOfWhatItHangsOnWhetherOrNotItWasSeenBetween) {
    const Thing holder =
        Make("Holder", "children: {Arm: {at: [1, 0], children: {Hand: {at: [1, 0], BoxCollider: {}}}}}");
    // The ray meets the left face of the Hand, so half its width is added to get its centre. That
    // centre is 1 + 1 = 2 to the right of the holder.
    const auto handAt = [] { return Physics::Raycast({-10, 0}, kRight, INFINITY).point.x + 0.5f; };
    for (const float x : {0.0f, 4.0f, -3.0f}) {
        // Two moves without a query between them, then below one move straight after a query, so a
        // position remembered from either must not be used.
        holder->SetPosition({x - 1, 0});
        holder->SetPosition({x, 0});
        EXPECT_NEAR(handAt(), x + 2, 1e-4);
        holder->SetPosition({x + 1, 0});
        EXPECT_NEAR(handAt(), x + 3, 1e-4);
    }
}

TEST_F(Queries, ACheckAnswersAsTheOverlapDoes) {
    const Thing floor = MakeFloor();
    const Thing rope = Make("Rope", "at: [0, 2], EdgeCollider: {isTrigger: true}");
    // The floor's top is at 0 and the rope at 2, so from a height of 1 a radius of 0.99 reaches
    // neither and 1.01 reaches both. The others cover a rope out of reach, a trigger, a mask that
    // matches nothing, a circle wholly inside the floor and a radius that is not a number, where
    // the calls need only agree.
    const std::vector<std::tuple<Vec2, float, LayerMask>> circles{
        {{0, 1}, 0.99f, kRayLayers}, {{0, 1}, 1.01f, kRayLayers},           {{5, 1}, 1.01f, kRayLayers},
        {{0, 2}, 0.1f, kRayLayers},  {{0, 0.5f}, 0.6f, LayerMask::Of({4})}, {{0, -1}, 0.1f, kAllLayers},
        {{0, 1}, NAN, kRayLayers},
    };
    for (const auto& [centre, radius, mask] : circles) {
        EXPECT_EQ(Physics::CheckCircle(centre, radius, mask), !Physics::OverlapCircleAll(centre, radius, mask).empty())
            << centre.x << " " << centre.y << " " << radius;
        EXPECT_EQ(Physics::CheckCircle(centre, radius, mask),
                  static_cast<bool>(Physics::OverlapCircle(centre, radius, mask)));
    }
    EXPECT_TRUE(Physics::CheckCircle({0, 1}, 1.01f));
    rope->SetLayer(kIgnoreRaysLayer);
    // The floor's top is now at -2, 3 below the circle's centre, and the rope's new layer is
    // outside the default mask.
    floor->SetPosition({0, -3});
    EXPECT_FALSE(Physics::CheckCircle({0, 1}, 1.01f));
}

TEST_F(Queries, CirclesAndBoxesReachAsFarAsTheyAreWide) {
    const Thing floor = MakeFloor();
    const Thing rope = Make("Rope", "at: [0, 2], EdgeCollider: {isTrigger: true}");
    // The circle stops with its centre 0.5 above the floor, after 3 - 0.5 = 2.5. The hit point is
    // where the surfaces touch, not that centre.
    const Hit hit = Physics::CircleCast({5, 3}, 0.5f, kDown, 10);
    EXPECT_NEAR(hit.distance, 2.5, 1e-3);
    EXPECT_LT(Distance(hit.point, {5, 0}) + Distance(hit.normal, kUp), 1e-3);

    EXPECT_FALSE(Physics::OverlapCircle({0, 1}, 0.99f));
    EXPECT_THAT(Physics::OverlapCircleAll({0, 1}, 1.01f), ElementsAre(floor->Get<Collider>(), rope->Get<Collider>()));
    EXPECT_THAT(Physics::OverlapBoxAll({{3, 1}, {4, 3}}), IsEmpty());
    // Points are local to the rope at height 2, so its end now lies at (3.5, 2), inside the area.
    rope->Get<EdgeCollider>()->SetPoints({{0, 0}, {3.5f, 0}});
    EXPECT_THAT(Physics::OverlapBoxAll({{3, 1}, {4, 3}}), ElementsAre(rope->Get<Collider>()));
}

TEST_F(Queries, TerrainIsSolidInsideAndOpenInItsCaves) {
    // The first row is the top one, and the cave is the single open cell from (1, 1) to (2, 2).
    const Thing ground = Make("Ground", R"(Terrain: {cells: "#####\n#.###\n#####"})");
    // The circle covers parts of several cells, but the terrain is listed once.
    EXPECT_THAT(Physics::OverlapCircleAll({3, 1.5f}, 0.6f), ElementsAre(ground->Get<Collider>()));
    EXPECT_FALSE(Physics::OverlapCircle({1.5f, 1.5f}, 0.4f));
    EXPECT_TRUE(Physics::Raycast({3.5f, 1.5f}, kRight, 0.1f));

    const Thing ball = Make("Ball", "at: [1.5, 1.5], Body: {}, CircleCollider: {radius: 0.2}");
    RunFor(1);
    // The cave's floor is at 1, and the ball's radius adds 0.2.
    EXPECT_NEAR(ball->Position().y, 1.2, 0.02);
}

TEST_F(Queries, MasksAreWrittenAsNamesOrNumbers) {
    const auto read = [](const char* yaml) { return LayerMask::FromContent(Node::Parse(yaml, "mask.yaml")); };
    const LayerMask mask = read("[Character, 11]");
    // The name stands for layer 9 and mixes freely with a plain number.
    EXPECT_TRUE(mask.Has(9) && mask.Has(11) && !mask.Has(kDefaultLayer));
    EXPECT_THAT([&] { read("[Lava]"); }, testing::ThrowsMessage<ContentError>(HasSubstr("mask.yaml:1")));
    EXPECT_THROW(read("32"), ContentError);

    const Node settings = Node::Parse("{layers: {Ghosts: 4}, ignore: [[Ghosts, 0]]}", "physics.yaml");
    const LayerTable table(settings["layers"], settings["ignore"]);
    // A pair written once is ignored in both orders, while layer 4 still meets itself.
    EXPECT_TRUE(table.Ignores(0, 4) && table.Ignores(4, 0) && !table.Ignores(4, 4));
}

}  // namespace
