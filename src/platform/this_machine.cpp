/*
 * Describes the machine from its environment and system calls: the language from the locale
 * variables, the decimal separator from the C library, the memory from the page count. It also
 * works out where the game keeps its data.
 */
#include <clocale>
#include <cstdlib>

#include <langinfo.h>
#include <unistd.h>

#include "platform/device.h"

namespace platform {
namespace {

constexpr long long kBytesPerMegabyte = 1024 * 1024;

// clang-format off
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"af", "Afrikaans"}, {"ar", "Arabic"}, {"be", "Belarusian"}, {"bg", "Bulgarian"}, {"bn", "Bengali"},
    {"ca", "Catalan"}, {"cs", "Czech"}, {"da", "Danish"}, {"de", "German"}, {"el", "Greek"}, {"en", "English"},
    {"es", "Spanish"}, {"et", "Estonian"}, {"eu", "Basque"}, {"fi", "Finnish"}, {"fo", "Faroese"}, {"fr", "French"},
    {"he", "Hebrew"}, {"hi", "Hindi"}, {"hr", "SerboCroatian"}, {"hu", "Hungarian"}, {"id", "Indonesian"},
    {"is", "Icelandic"}, {"it", "Italian"}, {"ja", "Japanese"}, {"ko", "Korean"}, {"lt", "Lithuanian"},
    {"lv", "Latvian"}, {"nb", "Norwegian"}, {"nl", "Dutch"}, {"nn", "Norwegian"}, {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"}, {"ru", "Russian"}, {"sk", "Slovak"}, {"sl", "Slovenian"},
    {"sr", "SerboCroatian"}, {"sv", "Swedish"}, {"th", "Thai"}, {"tr", "Turkish"}, {"uk", "Ukrainian"},
    {"vi", "Vietnamese"}, {"zh", "Chinese"},
};
// clang-format on

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string_view InterfaceLocale() {
    // The first variable that is not empty decides. LANGUAGE may hold a list such as "de:en", of
    // which LanguageOfLocale takes the first entry.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const auto locale = Environment(name); !locale.empty()) return locale;
    }
    return "";
}

/// Asks a locale of its own, since the program's must stay "C" for content files to parse.
char DecimalSeparatorOfUser() {
    const locale_t locale = newlocale(LC_NUMERIC_MASK, "", nullptr);
    // Fails when the user's locale is not installed; a point is then assumed.
    if (!locale) return '.';
    const bool isComma = *nl_langinfo_l(RADIXCHAR, locale) == ',';
    freelocale(locale);
    return isComma ? ',' : '.';
}

}  // namespace

std::string_view LanguageOfLocale(std::string_view locale) {
    // "pt_BR.UTF-8" is cut to "pt", and "de" stays whole as it has none of these marks. "C" or an
    // empty locale matches no code and ends as "Unknown".
    const auto wanted = locale.substr(0, locale.find_first_of("_.@:-"));
    for (const auto& [code, name] : kLanguages) {
        if (code == wanted) return name;
    }
    return "Unknown";
}

DeviceProfile DeviceProfile::OfThisMachine() {
    // Widened before multiplying, since the product may not fit a 32-bit long: 4194304 pages of
    // 4096 bytes are 17179869184 bytes, or 16384 megabytes.
    const long long memory = static_cast<long long>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE);
    return {.language = std::string(LanguageOfLocale(InterfaceLocale())),
            .decimalSeparator = DecimalSeparatorOfUser(),
            .memoryMegabytes = static_cast<int>(memory / kBytesPerMegabyte),
            .isolated = false};
}

std::filesystem::path DefaultDataFolder() {
    std::filesystem::path home = Environment("XDG_DATA_HOME");
    // An unset variable gives an empty path, which is not absolute, so it falls back to the home
    // folder just as a relative one does.
    if (!home.is_absolute()) home = std::filesystem::path(Environment("HOME")) / ".local/share";
    return home / "three-embers";
}

}  // namespace platform
