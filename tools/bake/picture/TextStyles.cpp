/*
 * Turns a description made of style names and settings into a `TextStyle`. `load` flattens each
 * table row into plain settings as it reads it, so that looking up a style later takes a single
 * step. `resolve` starts from the defaults and applies the settings from left to right.
 */
#include "bake/picture/TextStyles.h"

#include "bake/Failure.h"

namespace bake {
namespace {

template <typename T>
using Named = std::map<std::string, T>;

const Named<double TextStyle::*> kNumbers = {{"size", &TextStyle::size},
                                             {"leading", &TextStyle::leading},
                                             {"spacing", &TextStyle::spacing},
                                             {"outline", &TextStyle::outline},
                                             {"drop", &TextStyle::drop}};
const Named<std::string TextStyle::*> kPaints = {{"fill", &TextStyle::fill}, {"stroke", &TextStyle::stroke}};
const Named<bool TextStyle::*> kFlags = {
    {"wrap", &TextStyle::wrap}, {"both", &TextStyle::both}, {"cells", &TextStyle::cells}};
const Named<double> kAcross = {{"left", 0}, {"center", 0.5}, {"right", 1}};
const Named<double> kDown = {{"top", 0}, {"middle", 0.5}, {"bottom", 1}};
// Only these short names are accepted after `font=`; any other falls through `applySetting` to its
// failure.
const Named<std::string> kFonts = {
    {"noto", "Noto Sans CJK SC Bold"}, {"noto-regular", "Noto Sans CJK SC"}, {"wenkai", "LXGW WenKai Bold"}};

void applySetting(const std::string& setting, TextStyle& style) {
    const Strings parts = split(setting, '=');
    const std::string& key = parts.front();
    const std::string& value = parts.back();
    if (kNumbers.contains(key)) {
        style.*kNumbers.at(key) = toNumber(value);
    } else if (kPaints.contains(key)) {
        style.*kPaints.at(key) = value;
    } else if (key == "font" && kFonts.contains(value)) {
        style.font = kFonts.at(value);
    } else if (kFlags.contains(setting)) {
        // Flags and alignments are matched by the whole setting, so "wrap=1" is refused.
        style.*kFlags.at(setting) = true;
    } else if (kAcross.contains(setting)) {
        style.alignX = kAcross.at(setting);
    } else if (kDown.contains(setting)) {
        style.alignY = kDown.at(setting);
    } else {
        fail("\"{}\" is neither a style nor a setting", setting);
    }
}

}  // namespace

void TextStyles::load(const Path& table) {
    forEachRow(table, [this](const Strings& cells) {
        expectColumns(cells, "name | settings");
        // The result is dropped: this call makes a bad setting fail at its own row and not at its
        // first use. A style from a later row is not known yet either.
        resolve(cells[1]);
        if (!settings_.emplace(cells[0], settingsOf(cells[1])).second) fail("the style {} is given twice", cells[0]);
    });
}

TextStyle TextStyles::resolve(const std::string& description) const {
    TextStyle style;
    for (const std::string& setting : settingsOf(description)) applySetting(setting, style);
    return style;
}

Strings TextStyles::settingsOf(const std::string& description) const {
    Strings settings;
    for (const std::string& word : words(description)) {
        // One level is enough, as stored styles hold no style names to expand. If `button` is
        // "size=30 wrap", then "button size=40" becomes size=30, wrap, size=40, and the size ends
        // at 40.
        const Strings more = settings_.contains(word) ? settings_.at(word) : Strings{word};
        settings.insert(settings.end(), more.begin(), more.end());
    }
    return settings;
}

}  // namespace bake
