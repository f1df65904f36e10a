#pragma once

#include "engine/core.h"
#include "engine/render/picture.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

/// The death panel. It counts down to a respawn at the checkpoint; meanwhile a cupcake, bought if need be, or a
/// rewarded video revives the hero on the spot.
class UIDeathMessege : public engine::Component {
public:
    static constexpr int kCupcakePrice = 1000;

    static inline engine::Ref<UIDeathMessege> deathMessege;

    engine::Ref<engine::GameObject> mainPanel;
    engine::Ref<engine::Animator> backAnimator;
    engine::Ref<engine::Text> tickCounter;
    engine::Ref<engine::GameObject> allowRestartMessege;
    engine::Ref<engine::GameObject> disallowRestartMessege;
    /// The countdown lasts one second more than this.
    int ticksBeforeRestart = 5;

    // The offer to revive.
    engine::Ref<engine::Button> restart;
    engine::Ref<engine::Image> icon;  ///< Its parent shows with the offer.
    engine::Ref<engine::Text> counter;
    engine::Picture mainImage;
    engine::Picture alterImage;  ///< Sivi's cupcake.
    /// Shown on phones only.
    engine::Ref<engine::GameObject> watchVideoPanel;

    // The offer to sell a cupcake, and the notice that takes its place when the coins are too few.
    engine::Ref<engine::GameObject> cupcakePanel;
    engine::Ref<engine::GameObject> coinsNotify;
    engine::Ref<engine::Text> ownCoins;
    engine::Ref<engine::Image> cupcakeButtonImage;
    engine::Ref<engine::Text> cupcakePriceText;

    float ticks = 0;  ///< Seconds left.
    bool isTriggered = false;
    bool specialRestart = false;    ///< This death may be revived from.
    bool waitForViewVideo = false;  ///< Holds the countdown.
    bool getCupcake = false;        ///< One has been bought for this death.

    static void ShowMessege(bool allowRestart);
    /// The video earned its reward.
    static void RespawnByAd();
    /// The video ended without one.
    static void Break();
    /// The hero is back by some other way, such as the pause window: the countdown ends with no further restart.
    static void Dismiss();

    void RespawnCharacterAtLastPoint();
    void BuyAndRespawn();
    void RespawnByAD();
    void HideCupcakePanel();
    void HideCoinsNotify();
    /// Ends the panel and brings the hero back: on the spot, or else at the checkpoint.
    void SlideDown(bool onTheSpot);
    // The same, with the panel gone at once.
    void ExitDeathMessege();
    void SpecialExitDeathMessege();
    void LaterRise();

private:
    void OnCreate() override { deathMessege = this; }
    void OnFrame() override;
    void OnPhysicsStep() override;

    void Open(bool allowRestart);
    void Close();
    bool CanRevive() const { return isTriggered && specialRestart && ticks > 0; }
    bool IsOnHold() const;
    void ShowCountdown();
    void RefreshOffer();
    void ShowCupcakePanel();
};

}  // namespace game
