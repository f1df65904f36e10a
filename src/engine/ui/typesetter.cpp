#include "engine/ui/typesetter.h"

#include <algorithm>
#include <cmath>

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include "engine/core/log.h"
#include "engine/ui/markup.h"

namespace engine {
namespace {

constexpr float kSmallestScale = 0.4f;
constexpr int kShrinkSteps = 6;
constexpr float kSlack = 0.5f;  // A box fitted to a text must hold it despite rounding.
constexpr float kLargestLength = 100000;
constexpr float kLargestBitmap = 4096;
// How far above the middle of its lines a text's ink may sit, as a share of its size. Capitals and ascenders of the
// Latin, Cyrillic and Chinese letters stay within it; Devanagari and Bengali vowel signs and stacked accents do not.
constexpr float kHighestInk = 0.03f;

constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
    "/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf",
    "/usr/share/fonts/truetype/lohit-bengali/Lohit-Bengali.ttf",
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
};
constexpr const char* kSansFamilies = "DejaVu Sans,Lohit Devanagari,Lohit Bengali,WenQuanYi Micro Hei";
constexpr const char* kSerifFamilies = "DejaVu Serif,DejaVu Sans,Lohit Devanagari,Lohit Bengali,WenQuanYi Micro Hei";

// The Indic and East Asian fonts come in one weight, so their bold is made by thickening.
constexpr const char* kFontRules = R"(<fontconfig><match target="font">
    <test name="weight" compare="less_eq"><const>medium</const></test>
    <test target="pattern" name="weight" compare="more_eq"><const>bold</const></test>
    <edit name="embolden" mode="assign"><bool>true</bool></edit>
</match></fontconfig>)";

/// Our own few fonts and none of the player's settings: text breaks alike everywhere, and no folder is scanned.
FcConfig* LoadFonts() {
    FcConfig* config = FcConfigCreate();
    FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kFontRules), FcTrue);
    for (const char* file : kFontFiles) {
        if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file))) {
            Log::Warning("The font {} is missing", file);
        }
    }
    return config;
}

PangoContext* MakeContext() {
    PangoFontMap* fonts = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    FcConfig* config = LoadFonts();
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fonts), config);
    FcConfigDestroy(config);
    PangoContext* context = pango_font_map_create_context(fonts);
    g_object_unref(fonts);

    // Without hinting one layout is right at every window size.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);
    pango_context_set_language(context, pango_language_from_string("en"));
    return context;
}

PangoContext* SharedContext() {
    static PangoContext* const context = MakeContext();
    return context;
}

int ToPango(float length) {
    return length > 0 ? pango_units_from_double(std::min(length, kLargestLength)) : 0;
}

float FromPango(int units) {
    return static_cast<float>(pango_units_to_double(units));
}

void SetFont(PangoLayout* layout, const TextShape& shape) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family_static(font, shape.serif ? kSerifFamilies : kSansFamilies);
    pango_font_description_set_weight(font, shape.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font, std::max(ToPango(shape.size), PANGO_SCALE));
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
}

void AddSpan(PangoAttrList* attributes, const MarkupSpan& span) {
    const auto add = [&](PangoAttribute* attribute) {
        attribute->start_index = static_cast<guint>(span.begin);
        attribute->end_index = static_cast<guint>(span.end);
        pango_attr_list_change(attributes, attribute);
    };
    const auto channel = [&](int shift) { return static_cast<guint16>((span.rgba >> shift & 0xff) * 0x101); };
    switch (span.kind) {
        case MarkupSpan::Kind::Bold: add(pango_attr_weight_new(PANGO_WEIGHT_BOLD)); break;
        case MarkupSpan::Kind::Size: add(pango_attr_size_new_absolute(ToPango(span.size))); break;
        case MarkupSpan::Kind::Color:
            add(pango_attr_foreground_new(channel(24), channel(16), channel(8)));
            add(pango_attr_foreground_alpha_new(std::max<guint16>(channel(0), 1)));  // To pango 0 means opaque.
            break;
    }
}

bool IsHangul(gunichar c) {
    return g_unichar_get_script(c) == G_UNICODE_SCRIPT_HANGUL;
}

/// Korean puts spaces between its words and breaks lines at those spaces, while the rules for all scripts would break
/// it between any two syllables. So each run of letters that holds Hangul is kept whole.
void KeepKoreanWords(PangoAttrList* attributes, const std::string& text) {
    const char* const start = text.c_str();
    const char* const end = start + text.size();
    for (const char* word = start; word < end;) {
        bool korean = false;
        const char* next = word;
        for (; next < end && !g_unichar_isspace(g_utf8_get_char(next)); next = g_utf8_next_char(next)) {
            korean = korean || IsHangul(g_utf8_get_char(next));
        }
        if (korean) {
            PangoAttribute* keep = pango_attr_allow_breaks_new(FALSE);
            keep->start_index = static_cast<guint>(word - start);
            keep->end_index = static_cast<guint>(next - start);
            pango_attr_list_insert(attributes, keep);
        }
        word = next < end ? g_utf8_next_char(next) : end;
    }
}

gboolean IsKeptWord(PangoAttribute* attribute, gpointer) {
    return attribute->klass->type == PANGO_ATTR_ALLOW_BREAKS;
}

/// Lets a word too long for any line break where it must.
bool LetWordsBreak(PangoLayout* layout) {
    PangoAttrList* attributes = pango_attr_list_copy(pango_layout_get_attributes(layout));
    if (!attributes) return false;
    PangoAttrList* kept = pango_attr_list_filter(attributes, IsKeptWord, nullptr);
    if (kept) pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
    if (!kept) return false;
    pango_attr_list_unref(kept);
    return true;
}

float FontSize(PangoLayout* layout) {
    return FromPango(pango_font_description_get_size(pango_layout_get_font_description(layout)));
}

/// How far to lower a text so that marks piled above its letters leave it looking centred in its lines. Ink that
/// hangs low is left alone: letters standing on one baseline look right even when their tails reach down.
float DropToCentreInk(const PangoRectangle& inked, const PangoRectangle& lines, float size) {
    const float above = FromPango((lines.y + lines.height / 2) - (inked.y + inked.height / 2));
    return std::max(above - kHighestInk * size, 0.0f);
}

void SetText(PangoLayout* layout, const TextShape& shape) {
    // Names come from other players, and a line being typed out may end in the middle of a character.
    const std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(shape.text.c_str(), -1), g_free);
    const MarkedText marked = shape.markup ? ParseMarkup(valid.get()) : MarkedText{valid.get()};
    pango_layout_set_text(layout, marked.text.c_str(), -1);

    PangoAttrList* attributes = pango_attr_list_new();
    for (const MarkupSpan& span : marked.spans) AddSpan(attributes, span);
    KeepKoreanWords(attributes, marked.text);
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
}

void SetSource(cairo_t* cairo, Color color) {
    cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
}

void Paint(cairo_t* cairo, PangoLayout* layout, const TextInk& ink) {
    if (ink.outline > 0) {
        pango_cairo_layout_path(cairo, layout);
        SetSource(cairo, ink.outlineColor);
        cairo_set_line_width(cairo, 2 * ink.outline);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cairo);
    }
    SetSource(cairo, ink.color);
    cairo_move_to(cairo, 0, 0);
    pango_cairo_show_layout(cairo, layout);
}

}  // namespace

TextBlock::TextBlock(const TextShape& shape) : layout(pango_layout_new(SharedContext()), g_object_unref) {
    SetFont(layout.get(), shape);
    SetText(layout.get(), shape);
    pango_layout_set_alignment(layout.get(), shape.centred ? PANGO_ALIGN_CENTER : PANGO_ALIGN_LEFT);
    // Text that may shrink does that sooner than break a word.
    pango_layout_set_wrap(layout.get(), shape.shrink ? PANGO_WRAP_WORD : PANGO_WRAP_WORD_CHAR);
    if (!BreakLines(shape, 1) && shape.shrink) ShrinkToFit(shape);
    const bool tooWide = shape.wrap && shape.room.x > 0 && size.x > shape.room.x + kSlack;
    if (tooWide && LetWordsBreak(layout.get())) BreakLines(shape, scale);
}

bool TextBlock::BreakLines(const TextShape& shape, float zoom) {
    scale = zoom;
    pango_layout_set_width(layout.get(), shape.wrap && shape.room.x > 0 ? ToPango(shape.room.x / zoom + kSlack) : -1);
    PangoRectangle lines;
    pango_layout_get_extents(layout.get(), nullptr, &lines);
    size = Vec2{FromPango(lines.width), FromPango(lines.height)} * zoom;
    const auto fits = [](float length, float room) { return room <= 0 || length <= room + kSlack; };
    return fits(size.x, shape.room.x) && fits(size.y, shape.room.y);
}

void TextBlock::ShrinkToFit(const TextShape& shape) {
    float fitting = kSmallestScale;
    float tooLarge = 1;
    for (int step = 0; step < kShrinkSteps; ++step) {
        const float middle = (fitting + tooLarge) / 2;
        (BreakLines(shape, middle) ? fitting : tooLarge) = middle;
    }
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    BreakLines(shape, fitting);
}

int TextBlock::MissingGlyphs() const {
    return pango_layout_get_unknown_glyphs_count(layout.get());
}

TextBitmap TextBlock::Rasterise(const TextInk& ink) const {
    PangoRectangle inked;
    PangoRectangle lines;
    pango_layout_get_extents(layout.get(), &inked, &lines);
    if (inked.width <= 0 || inked.height <= 0) return {};

    const float border = ink.outline + 2;
    const Vec2 span{FromPango(inked.width) + 2 * border, FromPango(inked.height) + 2 * border};
    const float zoom = std::min(ink.resolution * scale, kLargestBitmap / std::max(span.x, span.y));
    Bitmap bitmap(CeilToInt(span.x * zoom), CeilToInt(span.y * zoom));
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, bitmap.BytesPerRow());
    cairo_t* cairo = cairo_create(surface);
    cairo_scale(cairo, zoom, zoom);
    cairo_translate(cairo, border - FromPango(inked.x), border - FromPango(inked.y));
    Paint(cairo, layout.get(), ink);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);

    const float drop = DropToCentreInk(inked, lines, FontSize(layout.get()));
    const float left = (FromPango(inked.x - lines.x) - border) * scale;
    const float top = size.y - (FromPango(inked.y - lines.y) + drop - border) * scale;
    const Vec2 covered = Vec2{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)} * (scale / zoom);
    return {std::move(bitmap), {{left, top - covered.y}, {left + covered.x, top}}};
}

}  // namespace engine
