/*
 * Opens fonts and turns a text into a bitmap. `open` shares fonts through a table of weak pointers
 * and gives each its Latin companion. `render` filters the characters, breaks them into lines,
 * splits each line into runs by the font that draws them, and paints the runs. Breaking, centring
 * and painting rest on the same runs and measurements, so they must go on using the same
 * `isWestern`.
 */
#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/Language.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/Utf8.h"
#include "engine/graphics/SdlHandle.h"
#include "engine/io/Files.h"
#include "engine/text/LineBreaker.h"

namespace engine {
namespace {

// The fonts' own line spacing is very loose and sets their letters low. These fractions of the size put the middle of
// capitals and ideographs at the middle of the line.
constexpr float kLineHeight = 1.25f;
// At size 30 the lines are 38 pixels apart (37.5 rounded) and a baseline lies 30 below the top of
// its line.
constexpr float kBaseline = 1.0f;
constexpr float kOverhang = 0.15f;

// Holds no font alive. An expired entry stays in the table and is filled again by the next `open`
// with the same key. Colours are not part of the key, because they matter only when painting.
struct OpenFonts : Singleton<OpenFonts> {
    std::map<std::tuple<std::string, int, int>, std::weak_ptr<Font>> byPathSizeAndOutline;
};

/// The system font is a collection, with the ideographs in each region's own forms.
long faceIndex(std::string_view path) {
    // Other font files are opened at their first face. In the collection, a language other than
    // Japanese and Korean gets face 2.
    if (path != kSystemFont || getLanguage() == Language::Japanese) return 0;
    return getLanguage() == Language::Korean ? 1 : 2;
}

/// Han, kana and Hangul, with their punctuation and full-width forms.
bool isEastAsian(char32_t character) {
    // The end is exclusive: 0xA4CF is within the second range and 0xA4D0 is not.
    const auto within = [character](char32_t first, char32_t end) { return character >= first && character < end; };
    return within(0x1100, 0x1200) || within(0x2E80, 0xA4D0) || within(0xAC00, 0xD7B0) || within(0xF900, 0xFB00) ||
           within(0xFE30, 0xFE50) || within(0xFF00, 0xFFF0) || within(0x20000, 0x40000);
}

/// A font that was cut short may still open, with every glyph blank.
bool hasOutlines(TTF_Font* face) {
    // The digit zero is the probe, and its box must have some width.
    int left = 0;
    int right = 0;
    return TTF_GlyphMetrics32(face, U'0', &left, &right, nullptr, nullptr, nullptr) == 0 && right > left;
}

/// Paints a line over the bitmap, the top left of its glyph box at (left, top).
void paint(Bitmap& bitmap, TTF_Font* face, const std::string& line, int left, int top, Color color) {
    // A shaded surface has one byte a pixel, which is its coverage.
    const SdlHandle<SDL_Surface> glyphs(
        TTF_RenderUTF8_Shaded(face, line.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
    // A run that cannot be rendered is left out, and the others are still painted.
    if (!glyphs) return;
    // Both loops are clipped to the bitmap: with `top` at -3 the rows begin at 3. Rows are stepped
    // by the pitch, since they may be padded beyond the width.
    for (int row = std::max(-top, 0); row < std::min(glyphs->h, bitmap.getHeight() - top); ++row) {
        const auto* coverages = static_cast<const std::uint8_t*>(glyphs->pixels) + row * glyphs->pitch;
        for (int column = std::max(-left, 0); column < std::min(glyphs->w, bitmap.getWidth() - left); ++column) {
            const int coverage = coverages[column];
            if (coverage == 0) continue;
            // A weighted mean: ink 200 over ground 100 at coverage 128 gives (25600 + 12700) / 255
            // = 150.
            const auto over = [coverage](int ink, int ground) {
                return static_cast<std::uint8_t>((ink * coverage + ground * (255 - coverage)) / 255);
            };
            Pixel& pixel = bitmap.at(left + column, top + row);
            // The alpha moves towards 255 by the coverage, and the colour's own alpha is not used.
            pixel = {over(color.r, pixel.r), over(color.g, pixel.g), over(color.b, pixel.b), over(255, pixel.a)};
        }
    }
}

}  // namespace

Font::Font(std::string_view path, int size, Face plain, Face outlined)
    : path_(path), size_(size), plain_(std::move(plain)), outlined_(std::move(outlined)) {}

// Each open face holds one count of `TTF_Init`, which its deleter gives back after closing it, so
// the library stays up as long as any face does.
Font::Face Font::openFace(const TextStyle& style, int outlineWidth) {
    TTF_Init();  // counted: once for every face
    Face face(TTF_OpenFontIndex(Files::fullPath(style.font).c_str(), style.size, faceIndex(style.font)),
              [](TTF_Font* opened) {
                  TTF_CloseFont(opened);
                  TTF_Quit();
              });
    if (!face) {
        logError("cannot open the font {}: {}", style.font, TTF_GetError());
        // A null face does not run its deleter, so the count is given back here, after the error
        // has been read.
        TTF_Quit();
        return face;
    }
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    TTF_SetFontOutline(face.get(), outlineWidth);
    return face;
}

std::shared_ptr<Font> Font::open(const TextStyle& style) {
    // The reference stays valid while the recursive call below adds the Latin font's entry, since
    // a `std::map` does not move its elements. A failed open leaves an empty entry, so the next
    // call tries again.
    auto& known =
        OpenFonts::getInstance()->byPathSizeAndOutline[{std::string(style.font), style.size, style.outline.width}];
    if (auto font = known.lock()) return font;

    Face plain = openFace(style, 0);
    if (!plain) return nullptr;
    if (!hasOutlines(plain.get())) {
        logError("the font {} is damaged: its glyphs are blank", style.font);
        return nullptr;
    }
    // If only this second face fails to open, the font is still usable and its text is painted
    // without an outline.
    Face outlined = style.outline.width > 0 ? openFace(style, style.outline.width) : Face(nullptr, nullptr);
    std::shared_ptr<Font> font(new Font(style.font, style.size, std::move(plain), std::move(outlined)));
    // The recursion ends here, as the Latin font gets no companion. It is opened at the same size
    // and outline width, so that its runs match their neighbours.
    if (style.font != kLatinFont) {
        TextStyle latin = style;
        latin.font = kLatinFont;
        font->latin_ = open(latin);
    }
    known = font;
    return font;
}

bool Font::hasGlyph(char32_t character) const {
    return TTF_GlyphIsProvided32(plain_.get(), character) != 0;
}

std::u32string Font::printable(std::string_view text) const {
    std::u32string characters = decodeUtf8(text);
    std::erase_if(characters, [this](char32_t character) {
        // Control characters go without a log entry, except the line feed, which `breakLines`
        // needs. The glyph test asks this font alone, so a character that only the Latin font has
        // is dropped too.
        if (character < U' ') return character != U'\n';
        if (hasGlyph(character)) return false;
        logError("the font {} has no glyph for U+{:04X}", path_, static_cast<std::uint32_t>(character));
        return true;
    });
    return characters;
}

int Font::advanceOf(char32_t character) const {
    // Stays 0 if the metrics cannot be read, which counts as narrow.
    int advance = 0;
    TTF_GlyphMetrics32(plain_.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    return advance;
}

const Font* Font::drawerOf(char32_t character, bool isWestern) const {
    // Nine tenths of an em tells a full-width glyph through any rounding.
    const auto isFullWidth = [this](const Font& font, char32_t of) { return font.advanceOf(of) * 10 >= size_ * 9; };
    // At size 30 an advance of 27 or more is full width. The Latin font takes over only where this
    // font is that wide and the Latin one has the glyph and is narrower; otherwise this font
    // draws.
    if (!isWestern || !latin_ || !isFullWidth(*this, character) || !latin_->hasGlyph(character)) return this;
    return isFullWidth(*latin_, character) ? this : latin_.get();
}

// Neighbours with the same drawer are joined: if only the quotes come from the Latin font, a line
// with one quoted word in its middle gives five runs. The runs are views, so the line's characters
// must outlive them.
std::vector<Font::Run> Font::runsOf(std::u32string_view line, bool isWestern) const {
    std::vector<Run> runs;
    for (std::size_t start = 0; start < line.size();) {
        const Font* font = drawerOf(line[start], isWestern);
        std::size_t end = start + 1;
        while (end < line.size() && drawerOf(line[end], isWestern) == font) ++end;
        runs.push_back({font, line.substr(start, end - start)});
        start = end;
    }
    return runs;
}

int Font::measure(std::u32string_view characters) const {
    int width = 0;
    // The run is measured as a whole rather than by adding advances, so that kerning counts. The
    // plain face is used, so an outline does not widen a line.
    TTF_SizeUTF8(plain_.get(), encodeUtf8(characters).c_str(), &width, nullptr);
    return width;
}

int Font::measure(const std::vector<Run>& runs) const {
    int width = 0;
    for (const Run& run : runs) width += run.font->measure(run.characters);
    return width;
}

std::optional<RenderedText> Font::render(std::string_view text, const TextStyle& style) const {
    const std::u32string characters = printable(text);
    if (characters.empty()) return std::nullopt;

    // One East Asian character anywhere keeps the whole text, punctuation included, in this font.
    const bool isWestern = std::ranges::none_of(characters, isEastAsian);
    // Without a limit every line fits, and only line feeds break the text.
    const auto lines = breakLines(characters, [&](std::u32string_view line) {
        return style.maxLineWidth <= 0 || static_cast<float>(measure(runsOf(line, isWestern))) <= style.maxLineWidth;
    });
    std::vector<std::vector<Run>> runs;
    std::vector<int> widths;
    runs.reserve(lines.size());
    widths.reserve(lines.size());
    for (const auto line : lines) {
        runs.push_back(runsOf(line, isWestern));
        widths.push_back(measure(runs.back()));
    }

    const auto scaled = [&](float fraction) { return static_cast<int>(std::lround(style.size * fraction)); };
    const int lineHeight = scaled(kLineHeight);
    // At size 30 with an outline of 2 this is 5 + 2 = 7 pixels on each side.
    const int margin = scaled(kOverhang) + style.outline.width;
    const int room = Bitmap::kMaxSide - 2 * margin;
    // Lines beyond the largest bitmap are dropped: a room of 1000 holds 26 lines of 38 pixels.
    // Width is capped in the same way, and `paint` clips what sticks out.
    const int lineCount = std::min(static_cast<int>(lines.size()), room / lineHeight);
    // A text that is not empty gives at least one line, so there is a widest one.
    const int width = std::min(*std::max_element(widths.begin(), widths.end()), room);
    const int height = lineCount * lineHeight;

    Bitmap bitmap(width + 2 * margin, height + 2 * margin);
    const auto paintLines = [&](bool isOutline, Color color) {
        const int spread = isOutline ? style.outline.width : 0;
        for (int i = 0; i < lineCount; ++i) {
            const int baseline = margin + scaled(kBaseline) + i * lineHeight;
            int left = margin + (style.align == Align::Center ? (width - widths[i]) / 2 : 0);
            for (const Run& run : runs[i]) {
                const Font& font = *run.font;
                TTF_Font* face = isOutline ? font.outlined_.get() : font.plain_.get();
                // Each run is placed by its own font's ascent, so two fonts in a line share one
                // baseline. The outlined glyphs reach `spread` further on each side, so they start
                // that much further up and left.
                const int top = baseline - TTF_FontAscent(font.plain_.get()) - spread;
                if (face) paint(bitmap, face, encodeUtf8(run.characters), left - spread, top, color);
                left += font.measure(run.characters);
            }
        }
    };
    // All outlines are painted before any letter, so that an outline cannot cover the letter
    // beside it.
    if (outlined_) paintLines(true, style.outline.color);
    paintLines(false, style.color);
    return RenderedText{{static_cast<float>(width), static_cast<float>(height)}, std::move(bitmap)};
}

}  // namespace engine
