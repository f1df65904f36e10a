/*
 * Turns the level's saveable objects into an XML snapshot on disk and rebuilds them from it. Save
 * lists late objects, then asks the registered ones for their elements. Load parses the file and
 * hands the tree to GenerateScene, which destroys the registered objects and creates new ones from
 * templates. Both directions share the objects list of activeGameHelper, which saveables join when
 * they start and leave when they are destroyed. OnCreate has to run first, since it sets the path
 * that both use.
 */
#include "foundation/snapshot/level_snapshot.h"

#include "engine/core.h"
#include "foundation/snapshot/number_text.h"
#include "hero/character.h"
#include "platform/device.h"
#include "platform/files.h"

namespace game {
using namespace engine;
using platform::Device;
using platform::Files;
using platform::XmlElement;

namespace {

constexpr const char* kRootElement = "root";
constexpr const char* kInstanceElement = "instance";
constexpr std::string_view kFallbackFile = "level.xml";

// Off a phone the separator is a comma, so 1.256 is rounded to 1.26 and written as 1,26.
// ReadCoordinate takes either a comma or a point back.
std::string WriteCoordinate(float value) {
    return WriteNumber(RoundToHundredths(value), Device::IsPhone() ? Device::DecimalSeparator() : ',');
}

// A missing attribute becomes empty text and fails like a malformed number. Both log a warning and
// count as 0, so one bad coordinate does not cost the level the whole object.
float ReadCoordinate(const XmlElement& instance, std::string_view attribute, char axis) {
    const std::string text = instance.Attribute(attribute).value_or("");
    const std::optional<float> value = ReadFloat(text);
    if (!value) Log::Warning("Error: Parse {} {}", axis, text);
    return value.value_or(0);
}

void Recreate(const XmlElement& instance) {
    const float x = ReadCoordinate(instance, "x", 'X');
    const float y = ReadCoordinate(instance, "y", 'Y');
    const float depth = ReadCoordinate(instance, "z", 'Z');
    const Ref<GameObject> object = FindTemplate(instance.text).Create({.position = Vec2(x, y), .angle = 0});
    // Create is given only position and angle, so the depth follows once there is an object to
    // carry it.
    if (object) object->SetDepth(depth);
}

}  // namespace

XmlElement SaveableObject::GetElement() const {
    // The text is what Recreate finds the template by. No angle is stored, which is why a rebuilt
    // object stands at angle 0.
    return {
        .name = kInstanceElement,
        .attributes = {{"x", WriteCoordinate(Position().x)},
                       {"y", WriteCoordinate(Position().y)},
                       {"z", WriteCoordinate(Owner().Depth())}},
        .text = objectName,
    };
}

void SaveableObject::DestroySelf() {
    Owner().Destroy();
}

void SaveableObject::OnStart() {
    Register();
}

void SaveableObject::Register() {
    // Both OnStart and RegisterNewcomers lead here, in either order. The flag keeps the object
    // from being listed twice, which would write it twice and bring back two copies.
    if (std::exchange(hasRegistered, true) || !GameHelper::activeGameHelper) return;
    GameHelper::activeGameHelper->objects.push_back(this);
    Log::Info("Test saveable addition.");
}

void SaveableObject::OnDestroy() {
    // During a rebuild GenerateScene has already emptied the list, so this then finds nothing of
    // the old object to erase.
    if (GameHelper::activeGameHelper) std::erase(GameHelper::activeGameHelper->objects, this);
}

void GameHelper::OnCreate() {
    path = Device::DataFolder() / fmt::format("level{}.xml", levelID);
    activeGameHelper = this;
}

// A level writes its first snapshot before its objects have started. Left out, they would be lost at the first death.
void GameHelper::RegisterNewcomers() {
    for (const Ref<SaveableObject>& object : FindAll<SaveableObject>()) {
        if (object->IsEnabled()) object->Register();
    }
}

void GameHelper::Save() {
    RegisterNewcomers();
    const Ref<Character> hero = FindFirst<Character>();
    XmlElement root{.name = kRootElement};
    // Without a hero the count is written as 0. GenerateScene passes over this element, as it
    // rebuilds instances only.
    root.children.push_back({.name = "player", .attributes = {{"coins", std::to_string(hero ? hero->coins : 0)}}});
    for (const Ref<SaveableObject>& object : objects) root.children.push_back(object->GetElement());
    if (!Files::Write(path, root.ToString())) Log::Warning("Save File dont writen!");
}

void GameHelper::Load() {
    const bool hasOwnFile = Files::Exists(path);
    if (!hasOwnFile) Log::Info("Save data not found...");
    // The level's own file comes first; without one, the shared fallback in the same folder is
    // read.
    const std::optional<std::string> text = Files::Read(hasOwnFile ? path : Device::DataFolder() / kFallbackFile);
    const std::optional<XmlElement> root = XmlElement::Parse(text.value_or(""));
    if (!root || root->name != kRootElement) return Log::Warning("Level load failed...!");
    GenerateScene(*root);
}

void GameHelper::GenerateScene(const XmlElement& root) {
    // Objects that have not started yet must be listed before the purge, or they would survive it
    // and stand beside their rebuilt copies.
    RegisterNewcomers();
    // The old objects linger until the frame ends; a snapshot written before then must not hold them too.
    for (const Ref<SaveableObject>& object : std::exchange(objects, {})) object->DestroySelf();
    for (const XmlElement& child : root.children) {
        if (child.name == kInstanceElement) Recreate(child);
    }
}

void GameHelper::close() {
    if (helper) helper->SetActive(false);
}

void GameHelper::destroued() {
    Owner().Destroy();
}

DESCRIBE(SaveableObject, FIELDS(objectName), METHODS(DestroySelf));
DESCRIBE(GameHelper, ORDER(-50), FIELDS(levelID, helper), STATICS(activeGameHelper), STATE(objects),
         METHODS(Save, Load, close, destroued));

}  // namespace game
