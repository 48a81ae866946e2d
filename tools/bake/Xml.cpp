/*
 * Wraps pugixml so that loading and saving throw a `Failure`, and adds small helpers for
 * attributes and property lists.
 */
#include "bake/Xml.h"

#include <algorithm>

#include "bake/Failure.h"

namespace bake {

void loadXml(pugi::xml_document& document, const Path& file) {
    const std::string text = readFile(file);
    const pugi::xml_parse_result result = document.load_string(text.c_str());
    if (result) return;
    const auto line = std::count(text.begin(), text.begin() + std::min<ptrdiff_t>(result.offset, text.size()), '\n');
    fail("line {} of {} is not XML: {}", line + 1, file.filename().string(), result.description());
}

std::vector<pugi::xml_node> childrenOf(pugi::xml_node parent) {
    // A list of handles taken now, so the caller can add or remove children while going through
    // it.
    return {parent.begin(), parent.end()};
}

bool isNamed(pugi::xml_node node, std::string_view name) {
    return node.name() == name;
}

void setAttribute(pugi::xml_node node, const char* name, const std::string& value) {
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) attribute = node.append_attribute(name);
    attribute.set_value(value.c_str());
}

void setAttribute(pugi::xml_node node, const char* name, double value) {
    // Keeps six significant digits and drops trailing zeros: 0.5 is written as "0.5" and 2.0 as
    // "2".
    setAttribute(node, name, fmt::format("{:g}", value));
}

pugi::xml_node startPropertyList(pugi::xml_document& document) {
    pugi::xml_node list = document.append_child("plist");
    setAttribute(list, "version", "1.0");
    return list.append_child("dict");
}

pugi::xml_node addEntry(pugi::xml_node dictionary, const std::string& key, const char* type) {
    // The key must come directly before its value, since only their order ties them together.
    dictionary.append_child("key").text() = key.c_str();
    return dictionary.append_child(type);
}

void saveXml(const pugi::xml_document& document, const Path& file) {
    if (!document.save_file(file.c_str(), " ")) fail("cannot write {}", file.string());
}

}  // namespace bake
