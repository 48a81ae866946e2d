/*
 * Turns a table row into frames of a drawing, each holding a text element with its style and box
 * as attributes. The text is laid out once here, only to learn its width. A style with both
 * languages gives one frame; otherwise English gets a frame of its own.
 */
#include "bake/picture/Captions.h"

#include <cmath>

#include "bake/Xml.h"
#include "bake/picture/Lettering.h"

namespace bake {

void addCaptionFrames(pugi::xml_node drawing, const Strings& row, const TextStyles& styles) {
    expectColumns(row, "frame | style | box | Chinese | English");
    const std::string& name = row[0];
    const std::string& chinese = row[3];
    const std::string& english = row[4];
    // An English cell of "-" passes, and means below that there is no English frame.
    if (chinese.empty() || english.empty()) fail("{}: the text is missing in {}", name, english.empty() ? "en" : "zh");

    const TextStyle style = styles.resolve(row[1]);
    const Strings sides = split(row[2], 'x');
    if (sides.size() != 2) fail("a box is written like 300x60");
    const Box box{0, 0, toNumber(sides[0]), toNumber(sides[1])};

    const auto addFrame = [&](const std::string& id, const std::string& text, const std::string& subtitle) {
        // A centred caption is cut down to its words, and to an even width, which keeps it on whole pixels.
        const double used = within(id, [&] { return Lettering(text, subtitle, style, box).width(); });
        // A used width of 101.3 gives 2 * ceil(50.65) = 102, unless the box is narrower.
        const double width = style.alignX == 0.5 ? std::min(box.width, 2 * std::ceil(used / 2)) : box.width;
        pugi::xml_node frame = drawing.append_child("svg");
        setAttribute(frame, "id", id);
        setAttribute(frame, "width", width);
        setAttribute(frame, "height", box.height);

        const pugi::xml_node element = frame.append_child("text");
        setAttribute(element, "data-style", row[1]);
        // The box keeps its full width and moves left: for 102 of 300 it starts at -99, so its
        // middle, 51, is the frame's middle too.
        setAttribute(element, "data-box", fmt::format("{} 0 {} {}", (width - box.width) / 2, box.width, box.height));
        if (style.both) setAttribute(element, "data-zh", text);
        element.text() = (style.both ? subtitle : text).c_str();
    };

    addFrame(name, chinese, style.both ? english : "");
    if (!style.both && english != "-") addFrame(englishTwinOf(name), english, "");
}

std::string englishTwinOf(const std::string& name) {
    // "ui/title.png" becomes "ui/title_en.png".
    return Path(name).replace_extension().string() + "_en.png";
}

}  // namespace bake
