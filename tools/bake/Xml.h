#pragma once

#include <pugixml.hpp>

#include <string>

#include "bake/Files.h"

/// What the baker adds to pugixml, for SVG and property lists.
namespace bake {

void loadXml(pugi::xml_document& document, const Path& file);

std::vector<pugi::xml_node> childrenOf(pugi::xml_node parent);
bool isNamed(pugi::xml_node node, std::string_view name);
void setAttribute(pugi::xml_node node, const char* name, const std::string& value);
void setAttribute(pugi::xml_node node, const char* name, double value);

/// Starts a property list and returns its root dictionary.
pugi::xml_node startPropertyList(pugi::xml_document& document);

/// Adds a key to a dictionary and returns its value, an empty element of the given type.
pugi::xml_node addEntry(pugi::xml_node dictionary, const std::string& key, const char* type);

void saveXml(const pugi::xml_document& document, const Path& file);

}  // namespace bake
