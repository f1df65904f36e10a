/*
 * Stages a scene while the hero's body is inside a trigger zone, and clears its set away when he
 * leaves. ExitFunction, which the skip prompt calls on a playing zone, goes further and also
 * switches the level to its state after the scene.
 */
#include "interface/dialogue/scene_zone.h"

#include "interface/dialogue/speech_bubbles.h"
#include "world/hero_contact.h"
#include "world/staging/actor_toggles.h"

namespace game {
using namespace engine;

void Skipdestroyer::OnTriggerEnter(Collider& other) {
    if (!IsHeroBody(other)) return;
    isPlaying = true;
    if (on) on->SetActive(true);
}

void Skipdestroyer::OnTriggerExit(Collider& other) {
    if (!IsHeroBody(other)) return;
    // The skip prompt looks for a zone with this flag on, so a zone already left must not keep it.
    isPlaying = false;
    StrikeSet();
    Owner().SetActive(false);
}

void Skipdestroyer::StrikeSet() {
    if (on) on->Destroy();
    if (offf) offf->Destroy();
    if (on2) on2->SetActive(true);
}

void Skipdestroyer::ExitFunction() {
    isPlaying = false;
    StrikeSet();
    if (ofanimator) ofanimator->ofanimato();
    if (off1) off1->SetActive(false);
    if (off2) off2->SetActive(false);
    if (on3) on3->SetActive(true);
    Owner().SetActive(false);
}

void Skipdestroyer::CloseBySkip() {
    if (offf) offf->Destroy();
    Owner().SetActive(false);
    UIDialogs::SkipAll();
}

DESCRIBE(Skipdestroyer, FIELDS(on, offf, on2, off1, off2, on3, ofanimator), STATE(isPlaying),
         METHODS(ExitFunction, CloseBySkip));

}  // namespace game
