#pragma once

#include <string>
#include <vector>

#include "engine/core.h"

namespace engine {
class Text;
}

namespace game {

/// What is new in this version. Once read, it stays away until the next.
class NewsPanel : public engine::Component {
public:
    engine::Ref<engine::Text> versionText;
    std::string Version = "0";

    void Readed();

private:
    void OnStart() override;
    void OnFrame() override;

    std::string ReadKey() const { return "NewsPanel_ID_" + Version; }

    std::string shownLanguage;
};

/// A button that unfolds into links to the game's store pages.
class RateLiink : public engine::Component {
public:
    std::string url;
    std::string url2;
    std::string url3;
    /// Shown while it is folded; the other two while it is open.
    engine::Ref<engine::GameObject> img;
    engine::Ref<engine::GameObject> img2;
    engine::Ref<engine::GameObject> Google;

    void open() { SetOpen(true); }
    void Close() { SetOpen(false); }
    void ButtonDown();
    void ButtonDown2();
    void ButtonDown3();

private:
    void SetOpen(bool isOpen);
};

/// Opens web pages for buttons, by their place in a list.
class BrowseLinks : public engine::Component {
public:
    std::vector<std::string> URLList;

    void OpenURL(int ID);
};

}  // namespace game
