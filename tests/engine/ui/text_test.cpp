#include <gtest/gtest.h>

#include "engine/ui/markup.h"
#include "engine/ui/typesetter.h"

namespace engine {
namespace {

TEST(UiMarkup, TakesOutTheTagsItKnowsAndLeavesTheRest) {
    const std::tuple<const char*, const char*, std::size_t> cases[] = {
        {"<b><size=\"26\">Keys</size></b>", "Keys", 2},
        {"<size='24'>[1/2]</size> <color=#ff000080>red", "[1/2] red", 2},
        {"a < b & <i>c</b>", "a < b & <i>c", 0},
        {"<size=huge>x<color=#12>y<b", "<size=huge>x<color=#12>y<b", 0},
    };
    for (const auto& [source, text, spans] : cases) {
        const MarkedText marked = ParseMarkup(source);
        EXPECT_EQ(marked.text, text);
        EXPECT_EQ(marked.spans.size(), spans) << source;
    }
    EXPECT_GT(TextBlock({.text = "<b>x</b>", .markup = false}).Size().x, 3 * TextBlock({.text = "<b>x</b>"}).Size().x);
}

TEST(UiText, EveryScriptHasItsGlyphsAndShrinksIntoItsBox) {
    for (const char* text : {"Продолжить приключение", "متابعة المغامرة من جديد", "साहसिक यात्रा जारी रखें",
                             "অভিযান চালিয়ে যান", "继续你的冒险旅程吧", "모험을 계속하시겠습니까"}) {
        const TextBlock block({.text = text, .size = 30, .bold = true, .serif = true, .room = {200, 30}});
        EXPECT_EQ(block.MissingGlyphs(), 0) << text;
        EXPECT_LE(block.Size().x, 201) << text;
        EXPECT_LE(block.Size().y, 31) << text;
    }
}

/// The middle of a label's inked rows, from the bottom of its block, where the block's own middle is its size over two.
float InkMiddle(const TextBlock& block) {
    const TextBitmap drawn = block.Rasterise({.color = {1, 1, 1, 1}});
    int top = drawn.bitmap.height;
    int bottom = -1;
    for (int y = 0; y < drawn.bitmap.height; ++y) {
        for (int x = 0; x < drawn.bitmap.width; ++x) {
            if (drawn.bitmap.At(x, y) >> 24 < 0x80) continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    const float pixel = drawn.extent.Size().y / static_cast<float>(drawn.bitmap.height);
    return drawn.extent.max.y - pixel * (top + bottom + 1) / 2;
}

TEST(UiText, LabelsLookCentredInTheirLinesInEveryScript) {
    constexpr float kSize = 24;
    for (const char* text : {"Play", "Играть", "Меню", "खेलें", "सिक्के", "সিভি", "开始", "게임 시작"}) {
        const TextBlock block({.text = text, .size = kSize, .bold = true});
        EXPECT_NEAR(InkMiddle(block), block.Size().y / 2, 0.1f * kSize) << text;
    }
}

TEST(UiText, KoreanBreaksBetweenWordsAndChineseBetweenCharacters) {
    const auto width = [](const char* text, float room = 0) {
        return TextBlock({.text = text, .size = 20, .shrink = false, .room = {room, 0}}).Size().x;
    };
    // The room holds the first word and half the second: Korean moves the whole second word to the next line.
    EXPECT_NEAR(width("가나다 라마바사", width("가나다 라마") + 1), width("라마바사"), 0.5f);
    EXPECT_NEAR(width("继续你的冒险旅程", width("继续你") + 1), width("继续你"), 0.5f);
    // A word wider than the room still breaks rather than running out of it.
    EXPECT_LE(width("가나다라마바사아자차카타", 70), 70.5f);
}

TEST(UiText, BrokenAndAbsurdTextIsHarmless) {
    EXPECT_GT(TextBlock({.text = "cut \xd0"}).Size().x, 0);
    EXPECT_TRUE(TextBlock({.text = "  "}).Rasterise({}).bitmap.pixels.empty());
    EXPECT_LE(TextBlock({.text = "<size=99999>" + std::string(200, 'W')}).Rasterise({}).bitmap.width, 4097);
}

}  // namespace
}  // namespace engine
