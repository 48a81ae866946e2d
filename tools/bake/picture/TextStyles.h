#pragma once

#include <map>

#include "bake/Files.h"

namespace bake {

/// How words are set. The sizes are those before any shrinking to fit.
struct TextStyle {
    std::string font = "Noto Sans CJK SC Bold";
    double size = 32;
    double leading = 1.25;  ///< From one baseline to the next, in sizes.
    double spacing = 0;     ///< Added between letters.
    std::string fill = "#fff";
    std::string stroke = "#000";
    double outline = 0;  ///< How far the stroke shows outside the letters.
    double drop = 0;     ///< How far a second outline lies below the first.
    double alignX = 0.5;
    double alignY = 0.5;
    bool wrap = false;
    bool both = false;   ///< Chinese above a small line of English, whatever the language.
    bool cells = false;  ///< Each character in an equal share of the box, for a character map.
};

/// The named styles that a drawing can use.
class TextStyles {
public:
    /// Adds the rows of a style table, each of which may build on earlier ones.
    void load(const Path& table);

    /// Reads style names and settings, such as "button size=40 wrap"; later words win.
    TextStyle resolve(const std::string& description) const;

private:
    Strings settingsOf(const std::string& description) const;

    std::map<std::string, Strings> settings_;
};

}  // namespace bake
