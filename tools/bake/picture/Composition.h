#pragma once

#include <map>
#include <set>

#include "bake/picture/Box.h"
#include "bake/picture/Image.h"
#include "bake/picture/Library.h"
#include "bake/picture/TextStyles.h"

namespace bake {

/// One frame in one language as a plain SVG document that stands alone: its words are set, its furniture is stretched
/// to size, and all that it refers to is copied in.
class Composition {
public:
    Composition(Library& library, const TextStyles& styles, pugi::xml_node frame, std::string language);

    /// Whether the other language would give another picture.
    bool isLocalized() const { return localized_; }

    Image render() const;

private:
    // `node` is a copy in this document; `origin` is any node of the file that it came from.
    void adopt(pugi::xml_node node, pugi::xml_node origin);
    void adoptStyleSheets(pugi::xml_node origin);
    void setWords(pugi::xml_node text);
    void link(pugi::xml_node node, const std::string& reference, pugi::xml_node origin);
    std::string linkUrls(std::string value, pugi::xml_node origin);
    std::string define(pugi::xml_node original);

    Library& library_;
    const TextStyles& styles_;
    pugi::xml_node frame_;
    std::string language_;
    int width_;
    int height_;
    Box area_;
    pugi::xml_document document_;
    pugi::xml_node definitions_;
    std::map<pugi::xml_node, std::string> ids_;
    std::set<pugi::xml_node> styledFiles_;
    bool localized_ = false;
};

}  // namespace bake
