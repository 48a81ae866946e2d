/*
 * Turns one frame of a drawing into an SVG document of its own and renders it. The constructor
 * copies the frame, then adopt walks the copy, drops what belongs to the other language, sets
 * words as outlines and hands references to link and linkUrls. Those look up the target in the
 * library and either inline it or have define copy it into a shared defs element, where the copy
 * is adopted in turn. A copied node travels with a node of the file it came from, since that file
 * decides what a bare id means.
 */
#include "bake/picture/Composition.h"

#include <cmath>
#include <sstream>

#include "bake/Xml.h"
#include "bake/picture/Lettering.h"
#include "bake/picture/Sheet.h"

namespace bake {
namespace {

int sideOf(pugi::xml_node frame, const char* name) {
    const double side = within(name, [&] { return toNumber(frame.attribute(name).value()); });
    if (side < 1 || side > Sheet::kMaxSide || side != std::floor(side)) {
        fail("the {} must be a whole number from 1 to {}", name, Sheet::kMaxSide);
    }
    return static_cast<int>(side);
}

void removeAttributes(pugi::xml_node node, std::initializer_list<const char*> names) {
    for (const char* name : names) node.remove_attribute(name);
}

/// Editors leave notes of their own, in namespaces that the composition does not declare.
bool isForeign(std::string_view name) {
    return name.find(':') != std::string_view::npos && !name.starts_with("xml:");
}

// The new transform goes in front and so acts last, in the parent's coordinates: translate(5 0)
// before rotate(90) still moves the node to the right.
void prependTransform(pugi::xml_node node, const std::string& transform) {
    setAttribute(node, "transform", transform + " " + node.attribute("transform").value());
}

/// Whatever has a width and a height grows; what has `data-pin="x y"` moves by those shares of the growth instead.
void stretch(pugi::xml_node parent, double moreWidth, double moreHeight) {
    // A symbol 100 wide that is used at 160 gives 60 more: a rect of 90 becomes 150, and a pin of
    // "0.5 0" moves its node by 30. Neither kind is entered, so what a pinned group holds keeps
    // its size.
    for (const pugi::xml_node node : parent.children()) {
        if (const Strings pin = words(node.attribute("data-pin").value()); pin.size() == 2) {
            prependTransform(
                node, fmt::format("translate({} {})", toNumber(pin[0]) * moreWidth, toNumber(pin[1]) * moreHeight));
        } else if (node.attribute("width") && node.attribute("height")) {
            const double width = node.attribute("width").as_double() + moreWidth;
            const double height = node.attribute("height").as_double() + moreHeight;
            setAttribute(node, "width", width);
            setAttribute(node, "height", height);
            if (node.attribute("data-round")) setAttribute(node, "rx", std::min(width, height) / 2);
        } else {
            stretch(node, moreWidth, moreHeight);
        }
    }
}

/// Turns a `<use>` into a group that holds the symbol's shapes, stretched to its size or else to `area`.
void inlineStretched(pugi::xml_node use, pugi::xml_node symbol, const Box& area) {
    const auto number = [&](const char* name, double otherwise) { return use.attribute(name).as_double(otherwise); };
    pugi::xml_node shapes = use.append_child("g");
    for (const pugi::xml_node shape : symbol.children()) shapes.append_copy(shape);
    stretch(shapes, number("width", area.width) - symbol.attribute("width").as_double(),
            number("height", area.height) - symbol.attribute("height").as_double());
    // Without a width of its own the use fills the area and so starts at the area's x; with one, x
    // defaults to 0. The same holds for height and y.
    prependTransform(shapes, fmt::format("translate({} {})", number("x", use.attribute("width") ? 0 : area.x),
                                         number("y", use.attribute("height") ? 0 : area.y)));
    use.set_name("g");
    removeAttributes(use, {"href", "x", "y", "width", "height"});
}

}  // namespace

Composition::Composition(Library& library, const TextStyles& styles, pugi::xml_node frame, std::string language)
    : library_(library),
      styles_(styles),
      frame_(frame),
      language_(std::move(language)),
      width_(sideOf(frame, "width")),
      height_(sideOf(frame, "height")),
      area_{0, 0, static_cast<double>(width_), static_cast<double>(height_)} {
    if (const pugi::xml_attribute viewBox = frame.attribute("viewBox")) area_ = Box::parse(viewBox.value());

    pugi::xml_node root = document_.append_copy(frame);
    removeAttributes(root, {"x", "y"});
    // The frame's own attribute wins, then that of the source's root, then the default.
    const auto inherit = [&](const char* name, const std::string& otherwise) {
        if (!root.attribute(name))
            setAttribute(root, name, library.source().attribute(name).as_string(otherwise.c_str()));
    };
    inherit("xmlns", "http://www.w3.org/2000/svg");
    inherit("font-family", "Noto Sans CJK SC");
    inherit("font-weight", "bold");
    inherit("text-anchor", "start");

    // The definitions are gathered apart, so that adopting the frame does not meet them again.
    definitions_ = document_.append_child("defs");
    // The kit's rules come first, so that rules of equal weight in the frame's file override them.
    adoptStyleSheets(library.kit());
    adoptStyleSheets(frame);
    adopt(root, frame);
    root.prepend_move(definitions_);
}

Image Composition::render() const {
    std::ostringstream svg;
    document_.save(svg, "", pugi::format_raw);
    return Image::fromSvg(svg.str(), width_, height_);
}

void Composition::adopt(pugi::xml_node node, pugi::xml_node origin) {
    if (isNamed(node, "feDropShadow")) fail("feDropShadow would draw nothing; use #lift or #rest");
    const std::string language = node.attribute("systemLanguage").value();
    // Set even if the node stays, since the other language would drop it.
    localized_ |= !language.empty();
    // Definitions and style sheets go as well: define and adoptStyleSheets fetch what is needed
    // from the original file.
    if ((!language.empty() && language != language_) || isNamed(node, "defs") || isNamed(node, "style") ||
        isForeign(node.name())) {
        node.parent().remove_child(node);
        return;
    }
    // An element can be copied more than once, so ids are dropped; define gives its copies new
    // ones afterwards.
    removeAttributes(node, {"id", "systemLanguage"});
    // This has to precede the loop below, which would drop xlink:href as foreign.
    node.attribute("xlink:href").set_name("href");
    if (node.attribute("data-style")) setWords(node);

    for (pugi::xml_attribute attribute :
         std::vector<pugi::xml_attribute>(node.attributes_begin(), node.attributes_end())) {
        if (isForeign(attribute.name())) {
            node.remove_attribute(attribute);
        } else {
            attribute.set_value(linkUrls(attribute.value(), origin).c_str());
        }
    }
    for (const pugi::xml_node child : childrenOf(node)) adopt(child, origin);
    // The href comes after the children, since link may append a group and adopt it with another
    // origin; the loop above would otherwise adopt that group again.
    if (const pugi::xml_attribute href = node.attribute("href")) link(node, href.value(), origin);
}

void Composition::adoptStyleSheets(pugi::xml_node origin) {
    // The file is entered before its rules are read, because linkUrls can come back here through
    // define.
    if (!styledFiles_.insert(origin.root()).second) return;
    for (const pugi::xpath_node& sheet : origin.select_nodes("//style")) {
        const std::string rules = linkUrls(sheet.node().text().get(), origin);
        definitions_.append_child("style").text() = rules.c_str();
    }
}

void Composition::setWords(pugi::xml_node text) {
    const TextStyle style = styles_.resolve(text.attribute("data-style").value());
    const Box box = text.attribute("data-box") ? Box::parse(text.attribute("data-box").value()) : area_;
    const std::string english = trim(text.text().get());
    const std::string chinese = text.attribute("data-zh").as_string(english.c_str());
    if (english.empty() || chinese.empty()) fail("the text is missing in {}", english.empty() ? "en" : "zh");
    // Text without data-zh reads the same in both languages, and a style with both shows the two
    // at once, so neither calls for a second picture.
    localized_ |= text.attribute("data-zh") && !style.both;

    const Lettering lettering(style.both || language_ == "zh" ? chinese : english, style.both ? english : "", style,
                              box);
    text.set_name("g");
    text.remove_children();
    lettering.drawInto(text);
}

void Composition::link(pugi::xml_node node, const std::string& reference, pugi::xml_node origin) {
    const pugi::xml_node target = library_.find(reference, origin, frame_);
    if (target.attribute("data-stretch")) {
        inlineStretched(node, target, area_);
        adoptStyleSheets(target);
        adopt(node.last_child(), target);
    } else {
        setAttribute(node, "href", "#" + define(target));
    }
}

std::string Composition::linkUrls(std::string value, pugi::xml_node origin) {
    constexpr std::string_view kOpening = "url(";
    for (size_t at = value.find(kOpening); at != std::string::npos; at = value.find(kOpening, at)) {
        at += kOpening.size();
        const size_t length = value.find(')', at) - at;
        std::string reference = value.substr(at, length);
        std::erase_if(reference, [](char c) { return c == '"' || c == '\''; });
        // If the glow is the third definition, url('#glow') becomes url(#d2). The search goes on
        // from there, so a value may hold several references.
        value.replace(at, length, "#" + define(library_.find(reference, origin, frame_)));
    }
    return value;
}

std::string Composition::define(pugi::xml_node original) {
    // The entry exists before the copy is adopted, so an element that refers back to itself gets
    // its id instead of endless copying. Map iterators outlast the insertions made meanwhile.
    const auto [entry, isNew] = ids_.try_emplace(original, fmt::format("d{}", ids_.size()));
    if (isNew) {
        adoptStyleSheets(original);
        pugi::xml_node holder = definitions_.append_child("g");
        const pugi::xml_node copy = holder.append_copy(original);
        if (isNamed(copy, "svg")) removeAttributes(copy, {"x", "y"});
        adopt(copy, original);
        // The id comes last because adopt strips ids. It may also delete the node, so the holder
        // is asked for its child anew.
        setAttribute(holder.first_child(), "id", entry->second);
    }
    return entry->second;
}

}  // namespace bake
