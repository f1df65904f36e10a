/*
 * Checks how a locale becomes a language name and which addresses may be opened as links.
 */
#include "platform/device.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Device, NamesTheLanguageOfALocale) {
    // The first language of a list counts, and "fil" must not be matched by its first two letters.
    const std::pair<const char*, const char*> cases[] = {{"ru_RU.UTF-8", "Russian"}, {"de:en", "German"},
                                                         {"zh_TW", "Chinese"},       {"fil_PH", "Unknown"},
                                                         {"C.UTF-8", "Unknown"},     {"", "Unknown"}};
    for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

TEST(Device, OpensOnlyWebAddresses) {
    const Device device({}, "");
    for (const char* url : {"", "file:///etc/passwd", "--help", "httpx://a", "https://a b", "http://a\nb"}) {
        EXPECT_FALSE(Device::OpenLink(url)) << url;
    }
    EXPECT_TRUE(Device::OpenLink("https://example.org/?a=1&b=2"));
    EXPECT_THAT(Device::OpenedLinks(), testing::ElementsAre("https://example.org/?a=1&b=2"));
}

}  // namespace
}  // namespace platform
