#pragma once

#include <string>

#include "bosses/boss_room.h"
#include "engine/core.h"

namespace engine {
class Box;
class Image;
class Text;
}  // namespace engine

namespace game {

/// The panel over a boss: its health, and the face and name of the stage that the fight has reached.
class UIBossHealth : public engine::Component {
public:
    static inline engine::Ref<UIBossHealth> currentBossHealth;
    /// The panel is showing.
    static inline bool inited = false;

    engine::Ref<engine::Box> healthRect;
    engine::Ref<engine::GameObject> healthPanel;
    engine::Ref<engine::Image> bossPortreit;
    engine::Ref<engine::Text> bossName;
    engine::Ref<engine::Text> bossHealth;
    float maxHealthLenght = 0;  ///< The bar's width at full health.
    engine::Ref<engine::Box> healthBar;

    static void ShowBossHealth(const BossRoom::BossRoomData& bossData);
    static void HideBossHealth();
    /// The position is a point of the world.
    static void UpdateBossHealth(int maxHealth, int curHealth, engine::Vec2 position);
    static std::string GetStringByLang(const std::string& rus, const std::string& eng);

private:
    void OnCreate() override { currentBossHealth = this; }
    void OnDestroy() override;

    void Draw(int maxHealth, int curHealth);
    void ShowFace(int percent);

    BossRoom::BossRoomData bossData;
};

}  // namespace game
