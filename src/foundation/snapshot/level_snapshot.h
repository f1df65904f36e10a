#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "platform/xml.h"

namespace game {

/// Marks an object that a respawn puts back as it stood at the last checkpoint.
class SaveableObject : public engine::Component {
public:
    /// The template that it is made anew from.
    std::string objectName;

    platform::XmlElement GetElement() const;
    void DestroySelf();

private:
    friend class GameHelper;

    void OnStart() override;
    void OnDestroy() override;
    void Register();

    bool hasRegistered = false;
};

/// Writes the level's saveable objects to its snapshot file, and brings them back from it.
class GameHelper : public engine::Component {
public:
    static inline engine::Ref<GameHelper> activeGameHelper;

    /// The level's number in the file name.
    int levelID = 0;
    /// What `close` hides.
    engine::Ref<engine::GameObject> helper;

    std::filesystem::path path;
    /// The live saveable objects, oldest first.
    std::vector<engine::Ref<SaveableObject>> objects;

    void Save();
    /// Changes nothing when the file is missing or damaged.
    void Load();
    void GenerateScene(const platform::XmlElement& root);

    void close();
    /// Destroys the helper's own object.
    void destroued();

private:
    void OnCreate() override;
    void RegisterNewcomers();
};

}  // namespace game
