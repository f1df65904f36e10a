/*
 * Switches a scene's objects on and off from triggers, event hooks and checks made once at the
 * start. Much of this goes through Activate and Deactivate on the objects held in fields, so the
 * order of calls matters where two fields share an object. TurnOn also sets up a delayed call and
 * a skip callback, which outlast the trigger that made them.
 */
#include "world/staging/object_toggles.h"

#include "enemies/projectiles/abstract_bullet.h"
#include "foundation/snapshot/level_snapshot.h"
#include "interface/dialogue/skip_prompt.h"
#include "interface/dialogue/speech_bubbles.h"
#include "platform/device.h"
#include "world/hero_contact.h"
#include "world/switching.h"

namespace game {
using namespace engine;

// Events and timers use the names given here. SimpleMethod and onhelper exist only in this list,
// so renaming either breaks its callers.
DESCRIBE(TurnOn, FIELDS(on, offf, offf2, timeToInvoke, useSkip),
         METHODS(CloseBySkip, onn, off, offon, offing, ons, ons2, onandof, onandof2), METHOD_AS("SimpleMethod", onn),
         METHOD_AS("onhelper", onn));

void TurnOn::OnTriggerEnter(Collider& other) {
    if (!IsHeroBody(other)) return;
    Activate(on);
    if (useSkip) {
        // The prompt may call this after the trigger has returned, so it holds a Ref and tests it
        // in case the component has gone by then.
        const auto closeScene = [self = Ref<TurnOn>(this)] {
            if (self) self->CloseBySkip();
        };
        UISkip::SkipWith(closeScene, false);
    }
    // This runs onn, which brings the object back if something switched it off during the wait.
    CallAfter("SimpleMethod", timeToInvoke);
}

void TurnOn::CloseBySkip() {
    Deactivate(offf2);
    Owner().SetActive(false);
    UIDialogs::SkipAll();
}

void TurnOn::onn() {
    Activate(on);
}

void TurnOn::off() {
    Deactivate(on);
}

void TurnOn::offon() {
    Activate(offf);
}

void TurnOn::offing() {
    Deactivate(offf);
}

void TurnOn::ons() {
    Activate(on);
    Deactivate(offf);
}

// The order is the reverse of that in ons: with the same object in both fields, ons leaves it off
// and this leaves it on.
void TurnOn::ons2() {
    Deactivate(offf);
    Activate(on);
}

void TurnOn::onandof() {
    Activate(on);
    Activate(offf);
}

void TurnOn::onandof2() {
    Deactivate(on);
    Deactivate(offf);
}

DESCRIBE(Turnoncan, FIELDS(on, of, can1, can2, img),
         METHODS(ons, onn, Onandof, off, onnn, offf, onmusic, ofmusic, offff, onCharecter1, onCharecter, Oncharacter3,
                 open, close, Destroy));

void Turnoncan::OnTriggerEnter(Collider& other) {
    if (!HeroOf(other)) return;
    onnn();
    Onandof();
}

void Turnoncan::ons() {
    Activate(on);
}

void Turnoncan::onn() {
    Activate(of);
}

void Turnoncan::Onandof() {
    Activate(on);
    Deactivate(of);
}

void Turnoncan::off() {
    Deactivate(of);
    Deactivate(on);
    Deactivate(can1);
    Activate(can2);
    Deactivate(img);
}

void Turnoncan::onnn() {
    Activate(can1);
    Activate(can2);
}

void Turnoncan::offf() {
    Deactivate(can1);
    Deactivate(can2);
}

void Turnoncan::onmusic() {
    Activate(can1);
}

void Turnoncan::ofmusic() {
    Deactivate(can1);
}

void Turnoncan::offff() {
    Deactivate(can2);
}

void Turnoncan::onCharecter1() {
    if (const auto hero = Character::activeCharacter) hero->Owner().SetActive(true);
    Destroy();
}

void Turnoncan::onCharecter() {
    onCharecter1();
    // The call above has already passed this component's own object to Destroy, so reading the
    // field here relies on the removal not being immediate.
    Activate(of);
}

void Turnoncan::Oncharacter3() {
    HideHero(false);
}

void Turnoncan::open() {
    if (const auto keeper = GameHelper::activeGameHelper) keeper->Owner().SetActive(true);
}

void Turnoncan::close() {
    if (const auto keeper = FindFirst<GameHelper>()) keeper->close();
}

DESCRIBE(Omdialog, FIELDS(on, offf, on2, dialog, predmet), METHODS(ons, on3, picter, cutenergy));

void Omdialog::OnTriggerEnter(Collider& /*other*/) {
    Deactivate(predmet);
}

void Omdialog::ons() {
    if (!on) return;
    Activate(on);
    Deactivate(offf);
}

void Omdialog::on3() {
    Activate(on2);
}

void Omdialog::picter() {
    if (!offf) return;
    Deactivate(offf);
    Activate(dialog);
}

void Omdialog::cutenergy() {
    if (const auto hero = Character::activeCharacter) hero->SetEnergy(0);
}

DESCRIBE(onbullet, FIELDS(on));

void onbullet::OnTriggerEnter(Collider& other) {
    if (other.Get<AbstractBullet>()) Activate(on);
}

DESCRIBE(PrevEnabled, FIELDS(enableObject), METHOD_AS("SetEnabled", Reveal));

void PrevEnabled::Reveal() {
    Activate(enableObject);
}

DESCRIBE(Swithersystem, FIELDS(PC, Android));

void Swithersystem::OnStart() {
    // Both objects are set outright, whatever state the scene gave them, and a device that passes
    // neither test leaves both off.
    if (PC) PC->SetActive(platform::Device::IsDesktop());
    if (Android) Android->SetActive(platform::Device::IsPhone());
}

DESCRIBE(BackgroundSwitcher, FIELDS(tutorial));

void BackgroundSwitcher::OnStart() {
    // The search is made once, so a tagged object that appears later has no effect.
    if (FindByTag("Tutorial")) Activate(tutorial);
}

}  // namespace game
