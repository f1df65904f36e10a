/*
 * Checks the display shown during play: bars, purse, spell buttons, damage numbers, enemy and boss
 * health, and the small widgets that move or colour them. Most tests enter the yard, change a
 * value through a command or a direct call, let some frames or seconds pass, and then read sizes,
 * texts and colours from the live objects. Timing matters throughout, since many of these elements
 * ease towards their value and look different just after a change and once settled. The curve test
 * needs no running game.
 */
#include "enemies/enemy.h"
#include "engine/render/camera.h"
#include "engine/ui.h"
#include "foundation/input/input_manager.h"
#include "hero/character.h"
#include "interface/hud/bars.h"
#include "interface/hud/boss_panel.h"
#include "interface/hud/bound_key_label.h"
#include "interface/hud/damage_numbers.h"
#include "interface/hud/enemy_bars.h"
#include "interface/hud/spell_button.h"
#include "interface/interface_test.h"
#include "interface/widgets/color_widgets.h"
#include "interface/widgets/motion_widgets.h"
#include "world/doors/key_bag.h"

namespace game {
using namespace engine;
namespace {

class Hud : public InterfaceTest {};

TEST_F(Hud, BarsAreAsWideAsTheirValues) {
    EnterYard();
    Run("call Character.SetHealth 33\n call Character.SetEnergy 0");
    // The health bar is three units wide for each point, the frost bar below two.
    EXPECT_EQ(UIHealthBar::bar->slider->size.x, 99);
    EXPECT_EQ(UIEnergyBar::bar->slider->size.x, 0);

    EXPECT_FALSE(IsShown("Frost"));
    Run("call UIFreezingLevel.Show\n call UIFreezingLevel.UpdateBar 50");
    EXPECT_TRUE(IsShown("Frost"));
    EXPECT_EQ(UIFreezingLevel::bar->slider->size.x, 100);
}

TEST_F(Hud, ThePurseShowsCoinsAndKeysAndJumpsOnlyAtAChange) {
    EnterYard("set pref:coinsCollected 120");
    Run(R"(expect Banked:Text.text == 120
           call Character.AddCoins 5
           wait 0.06
           expect Carried:Text.text == 5)");
    EXPECT_GT(FindByName("Carried")->LocalScale().x, 1.1f);
    Run("wait 1\n call Character.SetCoins 5\n wait 0.06");
    EXPECT_EQ(FindByName("Carried")->LocalScale().x, 1);

    EXPECT_FALSE(IsShown("KeysFound"));
    // The key counter stays hidden until a bag exists, and has to notice one created after the
    // level has loaded.
    const Ref<CharKeyBag> bag = GameObject::Create("KeyBag")->Add<CharKeyBag>();
    bag->keys = {"gate", "cellar"};
    Run("wait 0.1\n expect KeysFound:Text.text == 2");
}

TEST_F(Hud, TheDesktopShowsBoundKeysAndNoTouchControls) {
    // The binding is stored as the number of its key code and is set before the level loads.
    EnterYard(fmt::format("set pref:Spell02Keyboard {}", static_cast<int>(KeyCode::Semicolon)));
    for (const char* name : {"JumpButton", "RunLeftButton", "PauseButton", "BagButton"}) EXPECT_FALSE(IsShown(name));
    // A spell is cast only while its button is enabled, so the keyboard needs the buttons too.
    for (const char* name : {"Spell01Button", "Spell02Button", "Spell03Button", "Spell04Button"}) {
        EXPECT_TRUE(IsShown(name)) << name;
    }
    const auto caption = [](const char* button) { return FindByName(button)->FindChild("Key/Caption")->Get<Text>(); };
    EXPECT_EQ(caption("Spell01Button")->text, "J");
    EXPECT_EQ(caption("Spell02Button")->text, ";");

    // Plugging in a pad is enough to change the captions from keys to pad buttons.
    Run("pad plug\n wait 0.1");
    EXPECT_EQ(caption("Spell01Button")->text, "X");
}

TEST_F(Hud, ThumbsRunJumpAndStrikeOnAPhone) {
    EnterYardOnPhone();
    EXPECT_FALSE(IsShown("SpellTray"));
    // The last number of each touch is the finger. Finger 0 keeps running while finger 1 jumps, so
    // the two buttons must follow their own touches.
    Run(R"(touch down RunRightButton 0
           until Character.x > 2 2
           touch down JumpButton 1
           until Character.y > 1 1
           touch up JumpButton 1
           touch up RunRightButton 0
           until Character.y < 0.1 3
           touch down RunLeftButton 0
           until Character.x < 0 4
           touch up RunLeftButton 0
           wait 0.2
           touch down Spell01Button 0
           until Character.activeSpell != none 1)");
}

TEST_F(Hud, ASpellButtonWearsTheHerosIconAndSweepsItsCooldown) {
    // The preparation runs after EnterYard has chosen hero 0, so this choice is the one that
    // holds.
    EnterYard("call CharChoice.SetChar 1");
    const Ref<UICharButtonHandler> button = FindByName("Spell01Button")->Get<UICharButtonHandler>();
    EXPECT_EQ(button->image->picture.Name(), "icons/spells/sivi_combo");

    // A spare button, which no spell drives.
    const Ref<GameObject> spare = FindTemplate("spell_button").CreateUnder(Character::totalUI);
    const Ref<UICharButtonHandler> handler = spare->Get<UICharButtonHandler>();
    // The sweep takes its length from the caption: with 4 s written there, one second fills a
    // quarter.
    handler->cooldownText->text = "4";
    handler->cooldownImage->Owner().SetActive(true);
    Run("wait 1");
    EXPECT_NEAR(handler->cooldownImage->Get<UICooldownBlinks>()->filler->Fill(), 0.25f, 0.01f);

    // While blocked, the button goes straight to the target colour instead of pulsing towards it.
    handler->animColor->block = true;
    RunFrames(2);
    EXPECT_EQ(handler->image->color, handler->animColor->targetColor);
}

TEST_F(Hud, MakesWayForASceneCamera) {
    EnterYard();
    const Ref<Camera> camera = GameObject::Create("Flight")->Add<Camera>();
    Character::activeCharacter->tempCamera = camera;
    RunFrames(2);
    EXPECT_FALSE(Character::totalUI->Get<Canvas>()->IsEnabled());
    EXPECT_TRUE(IsShown("Bars"));

    // Nobody clears tempCamera here. A reference to a destroyed object tests as false, and that
    // alone must bring the display back.
    camera->Owner().Destroy();
    RunFrames(3);
    EXPECT_TRUE(Character::totalUI->Get<Canvas>()->IsEnabled());
    EXPECT_FALSE(IsShown("Bars"));
}

TEST_F(Hud, NumbersSpellTheirValueAndLastTwoSeconds) {
    EnterYard();
    UIDamageNumbers::CreateDamageFrame(0, {});
    EXPECT_FALSE(FindFirst<UIDamageFrame>());

    // A negative amount is healing: it gets a plus sign and green digits, one image for each
    // character. The number starts 0.6 above the point given, so 1 becomes 1.6.
    UIDamageNumbers::CreateDamageFrame(-15, {3, 1});
    const Ref<UIDamageFrame> number = FindFirst<UIDamageFrame>();
    std::vector<std::string> glyphs;
    for (const Ref<Image>& glyph : number->Owner().GetAllInChildren<Image>()) {
        glyphs.push_back(glyph->picture.Name());
        EXPECT_EQ(glyph->color, kGreen);
    }
    EXPECT_THAT(glyphs, testing::ElementsAre("ui/plus", "bosses/digit_1", "bosses/digit_5"));
    EXPECT_EQ(number->position, Vec2(3, 1.6f));

    // At 1.1 s the number is marked for removal, and by 2.1 s it is gone.
    Run("wait 1.1\n expect UIDamageFrame.isCallToRemove == true\n wait 1\n expect UIDamageFrame.count == 0");
}

TEST_F(Hud, AnEnemysBarEasesToItsHealthAndGoesWithIt) {
    EnterYard();
    Run("spawn enemy_fighter 10 0.8\n wait 0.2");
    const Ref<Enemy> enemy = FindFirst<Enemy>();
    const Ref<UIEnemyHealth> bar = UIEnemyData::GetHealthBar();
    bar->StartEnemy(enemy);
    bar->Health(100, 25);
    EXPECT_EQ(bar->healthtext->text, "25");
    // The text changes at once but the line eases: after two frames it is still more than half
    // full, and a second later it has settled at 25 / 100, a quarter.
    RunFrames(2);
    EXPECT_GT(bar->healthLine->size.x, bar->lineWidth / 2);
    Run("wait 1");
    EXPECT_NEAR(bar->healthLine->size.x, bar->lineWidth / 4, 0.1f);

    // Health below zero is shown as 0.
    bar->Health(100, -3);
    EXPECT_EQ(bar->healthtext->text, "0");
    enemy->Owner().Destroy();
    Run("wait 0.1");
    EXPECT_FALSE(bar);
}

TEST_F(Hud, TheBossPanelChangesFaceAtEachThreshold) {
    // Language 0 selects the eng field of each name, the only one filled in here.
    EnterYard("set pref:gameLang 0");
    BossRoom::BossRoomData room;
    for (const int threshold : {100, 50, 25}) {
        room.bossFace.push_back({.health = threshold, .bossName = {.eng = std::to_string(threshold)}});
    }
    UIBossHealth::ShowBossHealth(room);
    const Ref<UIBossHealth> panel = UIBossHealth::currentBossHealth;

    // A face takes over when health reaches its threshold, not when it falls below it: 51 still
    // shows the first, 50 the second, 26 keeps the second and 25 brings the third.
    for (const auto& [health, name] : {std::pair{51, "100"}, {50, "50"}, {26, "50"}, {25, "25"}}) {
        UIBossHealth::UpdateBossHealth(100, health, {});
        EXPECT_EQ(panel->bossName->text, name) << health;
    }
    UIBossHealth::UpdateBossHealth(120, 0, {});
    // At zero health the text stops at 1 while the bar is already empty.
    EXPECT_EQ(panel->bossHealth->text, "1/120");
    EXPECT_EQ(panel->healthBar->size, Vec2(0, 17));

    // The panel's state is static, so loading a scene has to reset it.
    Run("scene yard\n expect UIBossHealth.inited == false");
}

TEST_F(Hud, SmallWidgetsTurnFadeAndPulse) {
    EnterYard();
    const Ref<GameObject> object = GameObject::Create("Widget");
    object->SetLocalAngle(90);
    object->Add<UIRotator>();
    const Ref<UIAlphaFade> fade = object->Add<UIAlphaFade>();
    fade->fadeImage = object->Add<Image>();
    fade->speed = 0.5f;
    const Ref<UIAnimateColor> pulse = object->Add<UIAnimateColor>();
    pulse->targetColor = kRed;
    pulse->Animate();

    Run("wait 1");
    // In one second the rotator turns by -30 degrees, from 90 to 60, the fade takes 0.5 off the
    // alpha, and the pulse reaches its target.
    EXPECT_NEAR(object->LocalAngle(), 60, 0.6f);
    EXPECT_NEAR(fade->fadeImage->color.a, 0.5f, 0.01f);
    EXPECT_EQ(pulse->currentColor, kRed);
}

TEST(Curve, StaysBetweenItsEnds) {
    const Vec2 p0{0, 0}, p1{0, 4}, p2{4, 4}, p3{4, 0};
    // Halfway, the weights are 1, 3, 3 and 1 eighths: x = (3 * 4 + 4) / 8 = 2 and y = (3 * 4 + 3 *
    // 4) / 8 = 3.
    EXPECT_EQ(UICurve::GetPoint(p0, p1, p2, p3, 0.5f), Vec2(2, 3));
    EXPECT_EQ(UICurve::GetPoint(p0, p1, p2, p3, 1.5f), p3);
    // Positions outside 0 to 1 are clamped, so -1 gives the slope at the start, 3 * (p1 - p0) =
    // (0, 12).
    EXPECT_EQ(UICurve::GetFirstDerivative(p0, p1, p2, p3, -1), Vec2(0, 12));
}

}  // namespace
}  // namespace game
