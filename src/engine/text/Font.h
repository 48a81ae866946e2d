// A font file opened at one size and outline width, shared by the labels that use it and closed with the last of them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/graphics/Bitmap.h"
#include "engine/text/TextStyle.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's name for it

namespace engine {

struct RenderedText {
    Size size;      ///< What the lines take up.
    Bitmap bitmap;  ///< Larger by the same margin all round, for the outline and overhanging glyphs.
};

class Font {
public:
    /// Null, with an error in the log, if the file is missing or damaged.
    static std::shared_ptr<Font> open(const TextStyle& style);

    bool hasGlyph(char32_t character) const;
    /// A character that the font lacks is logged and left out. Nothing for an empty text.
    std::optional<RenderedText> render(std::string_view text, const TextStyle& style) const;

private:
    using Face = std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)>;

    /// A stretch of a line that one font draws.
    struct Run {
        const Font* font;
        std::u32string_view characters;
    };

    Font(std::string_view path, int size, Face plain, Face outlined);

    static Face openFace(const TextStyle& style, int outlineWidth);
    std::u32string printable(std::string_view text) const;
    int advanceOf(char32_t character) const;
    /// In Latin or Cyrillic text, what this font draws a full em wide comes from the Latin font if it is narrower
    /// there.
    const Font* drawerOf(char32_t character, bool isWestern) const;
    std::vector<Run> runsOf(std::u32string_view line, bool isWestern) const;
    int measure(std::u32string_view characters) const;
    int measure(const std::vector<Run>& runs) const;

    std::string path_;
    int size_;
    Face plain_;
    Face outlined_;
    std::shared_ptr<Font> latin_;  ///< None for the Latin font itself, or if it is missing.
};

}  // namespace engine
