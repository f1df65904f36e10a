/*
 * Fits screens to touch, mouse and gamepad through small components that work independently. Some
 * poll the device in a frame or physics step and act on a scene object; others act when they are
 * created, started or enabled, or on a pointer event. The chosen hand is kept in the preferences,
 * and the hovered prompt in a static that all instances share.
 */
#include "foundation/input/device_helpers.h"

#include "engine/core.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui.h"
#include "foundation/input/input_manager.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace game {
using namespace engine;
using platform::Device;
using platform::Preferences;

namespace {

constexpr KeyCode kBackKeys[] = {KeyCode::Escape, PadButton(1)};
constexpr int kRightSide = 0;
constexpr int kLeftSide = 1;

}  // namespace

void UIGamepadCursor::OnFrame() {
    gamepadCursor->SetActive(UIInputManager::isGamepadExists());
}

void UIMapScrollByGamepad::OnPhysicsStep() {
    const Vec2 push{-Input::Axis("GP X"), Input::Axis("GP Y")};
    // At a speed of 340, a full push moves the map by 6.8 in a step of 0.02 seconds.
    map->SetLocalPosition(map->LocalPosition() + push * speed * Time::Delta());
}

void UIEscapeButton::OnFrame() {
    for (const KeyCode key : kBackKeys) {
        // Settled as the key goes down: by its release, the same press may have closed what was in front.
        if (Input::WentDown(key)) pressedKey = IsInFront() ? key : KeyCode::None;
        // The release of either back key empties `pressedKey`, but only the key remembered there
        // clicks the button. A press that began behind a panel left None, so its release does
        // nothing.
        if (Input::WentUp(key) && std::exchange(pressedKey, KeyCode::None) == key) Get<Button>()->Activate();
    }
}

// Tests one point, the centre of this object's area. An inactive object has no area and so is
// never in front.
bool UIEscapeButton::IsInFront() const {
    const auto area = Widgets::ScreenAreaOf(Owner());
    const Ref<GameObject> front = area ? Widgets::ObjectAt(area->Center()) : nullptr;
    return front && front->IsWithin(Owner());
}

void BackButtonAndroid::OnFrame() {
    if (Device::IsPhone() && Input::WentDown(KeyCode::Escape)) Device::Quit();
}

void UIfliper::OnStart() {
    currSide = Preferences::GetInt(KeyOf);
    // A stored number other than 0 or 1 leaves the layouts and the toggle as the scene has them.
    if (currSide != kLeftSide && currSide != kRightSide) return;
    switchMode(currSide == kLeftSide);
    if (toggleId) toggleId->SetOn(currSide == kLeftSide);
}

void UIfliper::switchMode(bool value) {
    currSide = value ? kLeftSide : kRightSide;
    if (Right) Right->SetActive(!value);
    if (Left) Left->SetActive(value);
    Log::Info("{}", value ? "[Switching] Left Mode" : "[Switching] Right Mode");
    Preferences::SetInt(KeyOf, currSide);
}

void MirroredLayout::Flip() {
    for (const Ref<GameObject>& object : objects) {
        // Flipping twice restores the object, as x goes from 1 to -1 and back, so enabling and
        // disabling share this method. It has to run in pairs over an unchanged list.
        if (object) object->SetLocalScale(object->LocalScale() * Vec2{-1, 1});
    }
}

void MouseFollow::OnFrame() {
    // With no current camera the object stays where it was.
    if (const Ref<Camera> camera = Camera::Current()) SetPosition(camera->ScreenToWorld(Input::MousePosition()));
}

void UIGamepadBTN::OnCreate() {
    gamepadBTN->SetActive(false);
}

void UIGamepadToMouse::OnCreate() {
    if (isMain) gamepadToMouse = this;
    // Comes after the main instance is noted, so that `gamepadToMouse` is set on a phone too.
    if (Device::IsPhone()) return;

    Ref<PointerEvents> events = Get<PointerEvents>();
    if (!events) events = Owner().Add<PointerEvents>();
    events->onEnter.Add(*this, [] {
        // The event tells only that the pointer came in over this object, so the exact child is
        // looked up here. A hit without the marker in its name leaves `currentHover` as it was.
        const Ref<GameObject> hit = Widgets::ObjectAt(Input::MousePosition());
        if (hit && hit->name.find("GBTN") != std::string::npos) currentHover = hit;
    });
    events->onExit.Add(*this, [] { currentHover = nullptr; });
}

DESCRIBE(UIGamepadCursor, FIELDS(gamepadCursor));
DESCRIBE(UIMapScrollByGamepad, FIELDS(speed, map));
DESCRIBE(UIEscapeButton);
DESCRIBE(BackButtonAndroid);
DESCRIBE(UIfliper, FIELDS(Left, Right, toggleId, KeyOf), STATE(currSide), METHODS(switchMode));
DESCRIBE(MirroredLayout, FIELDS(objects));
DESCRIBE(MouseFollow);
DESCRIBE(UIGamepadBTN, FIELDS(gamepadBTN));
DESCRIBE(UIGamepadToMouse, FIELDS(isMain, flux), METHODS(SetFlux), STATICS(gamepadToMouse, currentHover));

}  // namespace game
