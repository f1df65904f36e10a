/*
 * Checks the scrolling layers behind the level and the shade that covers the screen. The layer
 * cases move the camera, by walking or by hand, and compare where a layer is with where the camera
 * is. The shade case follows one alpha value through a fade in and a later lift.
 */
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "interface/backdrop/parallax.h"
#include "interface/backdrop/screen_shade.h"
#include "world/level_test.h"

namespace game {
namespace {
using namespace engine;

using BackdropTest = LevelTest;

TEST_F(BackdropTest, LayersKeepToTheDrawnCameraAndScrollByItsTravel) {
    OpenYard();
    const auto nearest = FindByName("Layer: 1");
    const float speed = UIParallaxManager::manager->parallax[0].layers[0].speed;
    Run("key down D");
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames();
        // The drawn transform is used on both sides, because a layer tied to another position than
        // the one drawn would slip against the picture.
        const float camera = Camera::Current()->Owner().DrawnTransform().origin.x;
        ASSERT_NEAR(nearest->DrawnTransform().origin.x, camera, 1e-4f);
        // For example, with the camera at x = 10 and a speed of 1 the offset is 100 / 50 = 2.
        ASSERT_NEAR(nearest->GetInChildren<Sprite>()->textureOffset.x, (camera + 90) * speed / 50, 1e-3f);
    }
}

TEST_F(BackdropTest, AStickyLayerHoldsItsLineUntilTheCameraIsFarAbove) {
    OpenYard();
    UIParallaxManager& manager = *UIParallaxManager::manager;
    manager.parallax[0].layers[2].stickY = true;
    manager.mainOffsetY = 0;
    manager.overrideStartPosition = true;
    manager.overStartPosition = {0, 3};
    manager.LatePosition();
    // Layers are created again only after the settings above are in place.
    UIParallaxManager::InstantiateID(0);
    Hero().tempCamera = Spawn("Camera: {}")->Get<Camera>();
    // Camera height and expected layer height. At 2 the layer holds its line at 2.8; from 10 to 25
    // the camera climbs 15 and the layer only 6.
    for (const auto& [camera, layer] : {std::pair{2.0f, 2.8f}, {10.0f, 4.8f}, {25.0f, 10.8f}}) {
        Hero().tempCamera->SetPosition({0, camera});
        RunFrames();
        EXPECT_NEAR(FindByName("Layer: 3")->Position().y, layer, 1e-4f);
    }
}

TEST_F(BackdropTest, TheShadeFadesInAndAPendingLiftOutlastsALaterShow) {
    OpenYard();
    const float& alpha = UITotalShadow::shadow->shadowImage->color.a;
    UITotalShadow::OnShowShadow(1, 2);
    Wait(0.1f);
    EXPECT_NEAR(alpha, 0.55f, 0.11f);
    Wait(0.9f);
    // Comes 1 s after the first call, whose lift is still pending. That lift must survive it: by
    // 2.3 s the shade is gone.
    UITotalShadow::OnShowShadow(1);
    EXPECT_EQ(alpha, 1);
    Wait(1.3f);
    EXPECT_EQ(alpha, 0);
}

}  // namespace
}  // namespace game
