#pragma once

#include <pugixml.hpp>

#include <map>

#include "bake/Job.h"

namespace bake {

/// The SVG files that one source draws on: itself, the kit, and those that its references name.
class Library {
public:
    Library(Job& job, const Path& source);

    pugi::xml_node source() const { return source_; }
    pugi::xml_node kit() const { return kit_; }

    /// The element that "#id" or "file.svg#id" means when written in the file of `origin`. A bare id is looked for in
    /// that file, then in the source, then in the kit; in the source, `frame` is searched first.
    pugi::xml_node find(const std::string& reference, pugi::xml_node origin, pugi::xml_node frame);

private:
    pugi::xml_node load(const Path& file);
    Path fileOf(pugi::xml_node node) const;

    Job& job_;
    std::map<Path, pugi::xml_document> documents_;
    pugi::xml_node source_;
    pugi::xml_node kit_;
};

}  // namespace bake
