/*
 * Drives a news panel that is hidden once read, and buttons that open links. The panel's read mark
 * is stored under a key containing the app's version, so a new version finds no mark and shows the
 * panel again.
 */
#include "online/news_and_links.h"

#include "engine/ui/text.h"
#include "foundation/settings/settings_data.h"
#include "foundation/text/fixed_texts.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace game {
using platform::Device;
using platform::Preferences;

void NewsPanel::OnStart() {
    // Must come before `ReadKey`, which builds the key from it.
    Version = Device::AppVersion();
    if (Preferences::GetInt(ReadKey()) != 0) Owner().SetActive(false);
}

/// The language may be changed while the panel shows.
void NewsPanel::OnFrame() {
    const std::string language = Preferences::GetString(SettingsPackage::kLanguageKey);
    // The language is remembered on every frame, and the text is rebuilt only when it changed. The
    // check for empty text makes sure of the first writing, even if the stored language is empty
    // too.
    if (std::exchange(shownLanguage, language) == language && !versionText->text.empty()) return;
    versionText->text = FixedText(srcTag::version).ToString() + " " + Version;
}

void NewsPanel::Readed() {
    Preferences::SetInt(ReadKey(), 1);
    Owner().SetActive(false);
}

void RateLiink::SetOpen(bool isOpen) {
    img->SetActive(!isOpen);
    img2->SetActive(isOpen);
    Google->SetActive(isOpen);
}

void RateLiink::ButtonDown() {
    Device::OpenLink(url);
}

void RateLiink::ButtonDown2() {
    Device::OpenLink(url2);
}

void RateLiink::ButtonDown3() {
    Device::OpenLink(url3);
}

void BrowseLinks::OpenURL(int ID) {
    // An index outside the list is ignored.
    if (ID >= 0 && ID < std::ssize(URLList)) Device::OpenLink(URLList[ID]);
}

DESCRIBE(NewsPanel, FIELDS(versionText), STATE(Version), METHODS(Readed));
DESCRIBE(RateLiink, FIELDS(url, url2, url3, img, img2, Google),
         METHODS(open, Close, ButtonDown, ButtonDown2, ButtonDown3));
DESCRIBE(BrowseLinks, FIELDS(URLList), METHODS(OpenURL));

}  // namespace game
