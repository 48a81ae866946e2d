/*
 * Parses a whole XML file and copies its root dictionary into a tree of values that no longer
 * depends on the parser.
 */
#include "engine/io/PropertyList.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

// The root is at depth 0; a dictionary at depth 8 is kept, but without its entries.
constexpr int kMaxDepth = 8;

PropertyList convert(std::string key, pugi::xml_node element, int depth) {
    PropertyList value{.key = std::move(key)};
    const std::string_view kind = element.name();
    if (kind == "true" || kind == "false") {
        value.text = kind == "true" ? "1" : "0";
    } else if (kind != "dict") {
        value.text = element.child_value();
    } else if (depth < kMaxDepth) {
        for (const pugi::xml_node name : element.children("key")) {
            // The value is whatever element follows the key. If none does, the entry has an empty
            // text.
            value.entries.push_back(convert(name.child_value(), name.next_sibling(), depth + 1));
        }
    }
    return value;
}

}  // namespace

std::optional<PropertyList> PropertyList::load(std::string_view path) {
    auto bytes = Files::read(path);
    if (!bytes) return std::nullopt;

    pugi::xml_document document;
    // Parses inside `bytes`, which must therefore outlive `document`. The last flag keeps a text
    // made only of spaces.
    const auto result =
        document.load_buffer_inplace(bytes->data(), bytes->size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    const pugi::xml_node root = document.child("plist").child("dict");
    if (!result || !root) {
        logError("{} is not a property list: {}", path, result ? "no root dictionary" : result.description());
        return std::nullopt;
    }
    return convert({}, root, 0);
}

const PropertyList& PropertyList::operator[](std::string_view name) const {
    static const PropertyList kEmpty;
    // Where a name occurs twice, the first entry wins.
    for (const PropertyList& entry : entries) {
        if (entry.key == name) return entry;
    }
    return kEmpty;
}

float PropertyList::number() const {
    float value = 0;
    // Stops at the first character that does not fit: "12px" gives 12, while "px" leaves 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return std::isfinite(value) ? value : 0;
}

}  // namespace engine
