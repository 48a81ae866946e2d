#include "bake/text/Fonts.h"

#include <hb-subset.h>

#include <algorithm>

#include "bake/Failure.h"
#include "bake/Owned.h"
#include "bake/text/Texts.h"

namespace bake {
namespace {

struct Typeface {
    std::string_view name;
    const char* file;
    unsigned face;
};

// The Chinese face of the collection draws quotation marks, the middle dot and the multiplication sign a full em wide;
// a Latin face has the proportional forms that Latin and Cyrillic text wants.
constexpr unsigned kSimplifiedChineseFace = 2;
constexpr std::array kTypefaces = {Typeface{"noto", KORVELLO_NOTO_FONT, kSimplifiedChineseFace},
                                   Typeface{"wenkai", KORVELLO_WENKAI_FONT, 0},
                                   Typeface{"latin", KORVELLO_LATIN_FONT, 0}};

using Blob = Owned<hb_blob_t, hb_blob_destroy>;
using Face = Owned<hb_face_t, hb_face_destroy>;
using CharacterSet = Owned<hb_set_t, hb_set_destroy>;

struct OpenTypeface {
    Blob source;
    Face face;
    CharacterSet available;

    explicit OpenTypeface(const Typeface& typeface)
        : source(hb_blob_create_from_file(typeface.file)),
          face(hb_face_create(source.get(), typeface.face)),
          available(hb_set_create()) {
        hb_face_collect_unicodes(face.get(), available.get());
    }
};

/// Whether a character is printed, and comes before the scripts of China, Japan and Korea, or between them and Hangul's
/// letters. Control characters are left out: a font may map the null character, which would end the text early.
bool isWestern(char32_t character) {
    return (character >= ' ' && character < 0x1100) || (character >= 0x1200 && character < 0x2E80);
}

/// Every character of the typeface that Western text may hold, for text that no table knows.
std::string westernCharacters(const Typeface& typeface) {
    const OpenTypeface open(typeface);
    std::string characters;
    for (hb_codepoint_t character = HB_SET_VALUE_INVALID; hb_set_next(open.available.get(), &character);) {
        if (isWestern(character)) characters += toUtf8(character);
    }
    return characters;
}

std::vector<Path> textTablesOf(const Job& job, const std::string& area) {
    const Path folder = area == "all" ? job.assets() : job.assets() / area;
    if (!is_directory(folder)) fail("there is no area called {}", area);
    std::vector<Path> tables;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".texts") tables.push_back(entry.path());
    }
    return tables;
}

std::string charactersToKeep(Job& job, const Path& folder, const std::string& areas, const std::string& extras) {
    std::string characters;
    for (char c = ' '; c <= '~'; ++c) characters += c;
    for (const std::string& area : words(areas)) {
        for (const auto& [key, translations] : readTexts(job, textTablesOf(job, area))) {
            for (const std::string& text : translations) characters += text;
        }
    }
    for (const std::string& extra : words(extras)) {
        characters += extra.starts_with('@') ? readFile(job.input(folder / extra.substr(1))) : extra;
    }
    return characters;
}

void writeSubset(const Typeface& typeface, const std::string& characters, const Path& file) {
    const OpenTypeface open(typeface);
    const Owned<hb_subset_input_t, hb_subset_input_destroy> request(hb_subset_input_create_or_fail());
    for (const char32_t character : codePoints(characters)) {
        if (character < ' ') continue;
        if (!hb_set_has(open.available.get(), character))
            fail("{} has no glyph for {}", typeface.name, toUtf8(character));
        hb_set_add(hb_subset_input_unicode_set(request.get()), character);
    }
    const Face subset(hb_subset_or_fail(open.face.get(), request.get()));
    if (!subset) fail("cannot cut down {}", typeface.file);

    const Blob result(hb_face_reference_blob(subset.get()));
    unsigned length = 0;
    const char* bytes = hb_blob_get_data(result.get(), &length);
    writeFile(file, {bytes, length});
}

}  // namespace

void bakeFonts(Job& job, const Path& table) {
    forEachRow(table, [&](const Strings& cells) {
        expectColumns(cells, "path | typeface | areas | extra characters");
        const auto* typeface = std::ranges::find(kTypefaces, cells[1], &Typeface::name);
        if (typeface == kTypefaces.end()) fail("the typeface must be noto, wenkai or latin");

        const Path file = job.output(cells[0]);
        if (cells[2] == "whole") {
            writeFile(file, readFile(typeface->file));
        } else if (cells[2] == "western") {
            writeSubset(*typeface, westernCharacters(*typeface), file);
        } else {
            writeSubset(*typeface, charactersToKeep(job, table.parent_path(), cells[2], cells[3]), file);
        }
    });
}

}  // namespace bake
