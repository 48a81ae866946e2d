/*
 * Sets words as SVG path data at the largest scale that fits a box. The constructor tries one
 * scale after another in scale_, which margin, setBlock and drawInto read, so it keeps the value
 * at which the words fitted. setBlock writes text and subtitle with a fresh Pen, measures their
 * ink and places it in the box; setCells calls it once per character. drawInto then uses the
 * stored path for shadow, outline and fill.
 */
#include "bake/picture/Lettering.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "bake/Owned.h"
#include "bake/Xml.h"

namespace bake {
namespace {

// Sizes run from 100% in steps of 2 down to 60%, which makes 21 tries at most.
constexpr int kSmallestPercent = 60;
constexpr int kShrinkPercent = 2;
constexpr double kSubtitleScale = 0.46;
/// The middle of both ideographs and capitals lies this many sizes above the baseline.
constexpr double kMiddle = 0.37;

/// Lays out text and gathers its outlines in one Cairo path.
class Pen {
public:
    explicit Pen(const TextStyle& style) : style_(style) {
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        // Hinting would fit outlines and widths to whole pixels, so the words would change their
        // proportions from one size to the next.
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        PangoContext* context = pango_layout_get_context(layout_.get());
        pango_cairo_context_set_font_options(context, options.get());
        pango_context_set_round_glyph_positions(context, false);
        // Han characters share code points across languages; the language guides the choice of
        // regional shapes.
        pango_context_set_language(context, pango_language_from_string("zh-cn"));
    }

    /// Writes lines downward from `top`, aligned about x = 0, and returns where they end.
    double write(const std::string& text, double size, double top, double wrapWidth) {
        layOut(text, size, wrapWidth);
        for (int i = 0; i < pango_layout_get_line_count(layout_.get()); ++i) {
            PangoLayoutLine* line = pango_layout_get_line_readonly(layout_.get(), i);
            PangoRectangle ink;
            pango_layout_line_get_extents(line, &ink, nullptr);
            // An alignment of 0.5 centres the ink and 1 ends it at x = 0. At 0 the line starts at
            // its origin, so the first glyph keeps its side bearing.
            const double x = style_.alignX == 0 ? 0 : -(ink.x + ink.width * style_.alignX) / PANGO_SCALE;
            // At size 100 and a leading of 1.2 the baseline lies 97 below the top, which puts the
            // middle of the letters at 60, half the line's height.
            cairo_move_to(cairo_.get(), x, top + size * (style_.leading / 2 + kMiddle));
            pango_cairo_layout_line_path(cairo_.get(), line);
            top += size * style_.leading;
        }
        return top;
    }

    Box ink() const {
        double left = 0, top = 0, right = 0, bottom = 0;
        cairo_path_extents(cairo_.get(), &left, &top, &right, &bottom);
        return {left, top, right - left, bottom - top};
    }

    /// All that was written, moved by (x, y), as SVG path data.
    std::string pathData(double x, double y) const {
        // The letters follow the order of Cairo's path types, which serve as the index. A header's
        // length counts the header itself, so points start at 1 and a close has none.
        constexpr std::string_view kCommands = "MLCZ";
        const Owned<cairo_path_t, cairo_path_destroy> path(cairo_copy_path(cairo_.get()));
        std::string data;
        for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
            data += kCommands[path->data[i].header.type];
            for (int k = 1; k < path->data[i].header.length; ++k) {
                data += fmt::format("{:.2f} {:.2f} ", path->data[i + k].point.x + x, path->data[i + k].point.y + y);
            }
        }
        return data;
    }

private:
    void layOut(const std::string& text, double size, double wrapWidth) {
        const Owned<PangoFontDescription, pango_font_description_free> font(
            pango_font_description_from_string(style_.font.c_str()));
        // An absolute size is not scaled by the font resolution, so it is in the units of the
        // drawing.
        pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
        pango_layout_set_font_description(layout_.get(), font.get());

        const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
        // Spacing is given for the style's full size: 2 at size 40 becomes 1 at size 20.
        const int spacing = pango_units_from_double(style_.spacing * size / style_.size);
        pango_attr_list_insert(attributes.get(), pango_attr_letter_spacing_new(spacing));
        pango_layout_set_attributes(layout_.get(), attributes.get());

        pango_layout_set_width(layout_.get(), style_.wrap ? pango_units_from_double(wrapWidth) : -1);
        pango_layout_set_text(layout_.get(), text.c_str(), -1);
        if (pango_layout_get_unknown_glyphs_count(layout_.get()) > 0) fail("a glyph of \"{}\" is in no font", text);
    }

    const TextStyle& style_;
    /// Unbounded, since Cairo leaves out the glyphs that lie far outside a surface.
    Owned<cairo_surface_t, cairo_surface_destroy> surface_{
        cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr)};
    // The surface, this context and the layout are each made from the one before, so their order
    // must stay.
    Owned<cairo_t, cairo_destroy> cairo_{cairo_create(surface_.get())};
    Owned<PangoLayout, g_object_unref> layout_{pango_cairo_create_layout(cairo_.get())};
};

/// Source text may be indented and run over several lines; only a backslash breaks one.
std::string withLineBreaks(const std::string& text) {
    std::string result;
    for (const std::string& line : split(text, '\\')) {
        std::string joined;
        for (const std::string& word : words(line)) joined += word + " ";
        result += trim(joined) + "\n";
    }
    // A line break at the end would make Pango add an empty line.
    result.pop_back();
    return result;
}

}  // namespace

Lettering::Lettering(const std::string& text, const std::string& subtitle, TextStyle style, const Box& box)
    : style_(std::move(style)) {
    for (int percent = 100; percent >= kSmallestPercent; percent -= kShrinkPercent) {
        scale_ = percent / 100.0;
        if (style_.cells ? setCells(trim(text), box) : setBlock(text, subtitle, box)) return;
    }
    fail("\"{}\" does not fit {} x {}, even at {}% of size {}", trim(text + " " + subtitle), box.width, box.height,
         kSmallestPercent, style_.size);
}

bool Lettering::setBlock(const std::string& text, const std::string& subtitle, const Box& box) {
    const double size = style_.size * scale_;
    // The drop falls downward, so it takes room at the bottom alone.
    const Box room{box.x + margin(), box.y + margin(), box.width - 2 * margin(),
                   box.height - 2 * margin() - style_.drop * scale_};
    Pen pen(style_);
    double height = pen.write(withLineBreaks(text), size, 0, room.width);
    if (!subtitle.empty()) height = pen.write(withLineBreaks(subtitle), size * kSubtitleScale, height, room.width);

    const Box ink = pen.ink();
    if (ink.width > room.width || ink.height > room.height) return false;

    // Lines are placed by their baselines, so that neighbours agree; the ink only moves them if it would be cut.
    const auto keepInside = [](double at, double least, double slack) { return std::clamp(at, least, least + slack); };
    // The pen aligned its lines about x = 0, so that point goes to the aligned place in the room.
    // The check above keeps the slack from being negative, as clamp needs.
    const double x = keepInside(room.x + room.width * style_.alignX, room.x - ink.x, room.width - ink.width);
    const double y =
        keepInside(room.y + (room.height - height) * style_.alignY, room.y - ink.y, room.height - ink.height);
    path_ = pen.pathData(x, y);
    width_ = ink.width + 2 * margin();
    return true;
}

bool Lettering::setCells(const std::string& text, const Box& box) {
    const std::u32string characters = codePoints(text);
    Box cell = box;
    cell.width /= static_cast<double>(characters.size());
    // Four characters share a width of 200 as cells of 50; three would be refused.
    if (cell.width != std::floor(cell.width))
        fail("{} cells do not divide a width of {}", characters.size(), box.width);

    std::string strip;
    for (const char32_t character : characters) {
        // One character that does not fit ends the try, so they all end up at one scale.
        if (!setBlock(toUtf8(character), "", cell)) return false;
        strip += path_;
        cell.x += cell.width;
    }
    path_ = strip;
    width_ = box.width;
    return true;
}

void Lettering::drawInto(pugi::xml_node group) const {
    const auto addLayer = [&](const std::string& paint, double outline, double drop) {
        const pugi::xml_node layer = group.append_child("path");
        setAttribute(layer, "d", path_);
        setAttribute(layer, "fill", paint);
        setAttribute(layer, "stroke", outline > 0 ? paint : "none");
        // Half of a stroke lies inside the path, hence the factor of 2: at full scale an outline
        // of 3 shows 3 outside the fill.
        setAttribute(layer, "stroke-width", 2 * outline * scale_);
        setAttribute(layer, "stroke-linejoin", "round");
        setAttribute(layer, "transform", fmt::format("translate(0 {})", drop * scale_));
    };
    // Later layers cover earlier ones, so the drop comes first and the fill last.
    if (style_.drop > 0) addLayer(style_.stroke, style_.outline, style_.drop);
    if (style_.outline > 0) addLayer(style_.stroke, style_.outline, 0);
    addLayer(style_.fill, 0, 0);
}

}  // namespace bake
