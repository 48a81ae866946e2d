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
constexpr float kBaseline = 1.0f;
constexpr float kOverhang = 0.15f;

struct OpenFonts : Singleton<OpenFonts> {
    std::map<std::tuple<std::string, int, int>, std::weak_ptr<Font>> byPathSizeAndOutline;
};

/// The system font is a collection, with the ideographs in each region's own forms.
long faceIndex(std::string_view path) {
    if (path != kSystemFont || getLanguage() == Language::Japanese) return 0;
    return getLanguage() == Language::Korean ? 1 : 2;
}

/// A font that was cut short may still open, with every glyph blank.
bool hasOutlines(TTF_Font* face) {
    int left = 0;
    int right = 0;
    return TTF_GlyphMetrics32(face, U'0', &left, &right, nullptr, nullptr, nullptr) == 0 && right > left;
}

/// Paints a line over the bitmap, the top left of its glyph box at (left, top).
void paint(Bitmap& bitmap, TTF_Font* face, const std::string& line, int left, int top, Color color) {
    // A shaded surface has one byte a pixel, which is its coverage.
    const SdlHandle<SDL_Surface> glyphs(
        TTF_RenderUTF8_Shaded(face, line.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!glyphs) return;
    for (int row = std::max(-top, 0); row < std::min(glyphs->h, bitmap.getHeight() - top); ++row) {
        const auto* coverages = static_cast<const std::uint8_t*>(glyphs->pixels) + row * glyphs->pitch;
        for (int column = std::max(-left, 0); column < std::min(glyphs->w, bitmap.getWidth() - left); ++column) {
            const int coverage = coverages[column];
            if (coverage == 0) continue;
            const auto over = [coverage](int ink, int ground) {
                return static_cast<std::uint8_t>((ink * coverage + ground * (255 - coverage)) / 255);
            };
            Pixel& pixel = bitmap.at(left + column, top + row);
            pixel = {over(color.r, pixel.r), over(color.g, pixel.g), over(color.b, pixel.b), over(255, pixel.a)};
        }
    }
}

}  // namespace

Font::Font(std::string_view path, Face plain, Face outlined)
    : path_(path), plain_(std::move(plain)), outlined_(std::move(outlined)) {}

Font::Face Font::openFace(const TextStyle& style, int outlineWidth) {
    TTF_Init();  // counted: once for every face
    Face face(TTF_OpenFontIndex(Files::fullPath(style.font).c_str(), style.size, faceIndex(style.font)),
              [](TTF_Font* opened) {
                  TTF_CloseFont(opened);
                  TTF_Quit();
              });
    if (!face) {
        logError("cannot open the font {}: {}", style.font, TTF_GetError());
        TTF_Quit();
        return face;
    }
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    TTF_SetFontOutline(face.get(), outlineWidth);
    return face;
}

std::shared_ptr<Font> Font::open(const TextStyle& style) {
    auto& known =
        OpenFonts::getInstance()->byPathSizeAndOutline[{std::string(style.font), style.size, style.outline.width}];
    if (auto font = known.lock()) return font;

    Face plain = openFace(style, 0);
    if (!plain) return nullptr;
    if (!hasOutlines(plain.get())) {
        logError("the font {} is damaged: its glyphs are blank", style.font);
        return nullptr;
    }
    Face outlined = style.outline.width > 0 ? openFace(style, style.outline.width) : Face(nullptr, nullptr);
    std::shared_ptr<Font> font(new Font(style.font, std::move(plain), std::move(outlined)));
    known = font;
    return font;
}

bool Font::hasGlyph(char32_t character) const {
    return TTF_GlyphIsProvided32(plain_.get(), character) != 0;
}

std::u32string Font::printable(std::string_view text) const {
    std::u32string characters = decodeUtf8(text);
    std::erase_if(characters, [this](char32_t character) {
        if (character < U' ') return character != U'\n';
        if (hasGlyph(character)) return false;
        logError("the font {} has no glyph for U+{:04X}", path_, static_cast<std::uint32_t>(character));
        return true;
    });
    return characters;
}

int Font::measure(std::u32string_view line) const {
    int width = 0;
    TTF_SizeUTF8(plain_.get(), encodeUtf8(line).c_str(), &width, nullptr);
    return width;
}

std::optional<RenderedText> Font::render(std::string_view text, const TextStyle& style) const {
    const std::u32string characters = printable(text);
    if (characters.empty()) return std::nullopt;

    const auto lines = breakLines(characters, [&](std::u32string_view line) {
        return style.maxLineWidth <= 0 || static_cast<float>(measure(line)) <= style.maxLineWidth;
    });
    std::vector<int> widths;
    widths.reserve(lines.size());
    for (const auto line : lines) widths.push_back(measure(line));

    const auto scaled = [&](float fraction) { return static_cast<int>(std::lround(style.size * fraction)); };
    const int lineHeight = scaled(kLineHeight);
    const int margin = scaled(kOverhang) + style.outline.width;
    const int room = Bitmap::kMaxSide - 2 * margin;
    const int lineCount = std::min(static_cast<int>(lines.size()), room / lineHeight);
    const int width = std::min(*std::max_element(widths.begin(), widths.end()), room);
    const int height = lineCount * lineHeight;

    Bitmap bitmap(width + 2 * margin, height + 2 * margin);
    const auto paintLines = [&](TTF_Font* face, int spread, Color color) {
        const int firstTop = margin + scaled(kBaseline) - TTF_FontAscent(plain_.get()) - spread;
        for (int i = 0; i < lineCount; ++i) {
            const int indent = style.align == Align::Center ? (width - widths[i]) / 2 : 0;
            paint(bitmap, face, encodeUtf8(lines[i]), margin + indent - spread, firstTop + i * lineHeight, color);
        }
    };
    if (outlined_) paintLines(outlined_.get(), style.outline.width, style.outline.color);
    paintLines(plain_.get(), 0, style.color);
    return RenderedText{{static_cast<float>(width), static_cast<float>(height)}, std::move(bitmap)};
}

}  // namespace engine
