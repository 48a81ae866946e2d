/*
 * Packs named frames into one picture and writes a property list of where each one lies. `save`
 * turns each frame into a padded slot, `pack` tries a range of sheet widths, and `packWithin` lays
 * the slots out for one width. The cheapest layout is then painted and listed. Slots only point at
 * names held in the sheet's map, so those entries must outlive the layout.
 */
#include "bake/picture/Sheet.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "bake/Failure.h"
#include "bake/Xml.h"

namespace bake {
namespace {

constexpr int kPadding = 2;
constexpr int kWidthStep = 16;

/// The room of one frame, padding included.
struct Slot {
    const std::string* name;
    int width, height;
    int x = 0, y = 0;
};

struct Layout {
    std::vector<Slot> slots;
    int width = 0, height = 0;

    /// The area, with a little against long thin sheets, which are hard to look over.
    int cost() const { return width * height + 32 * (width + height); }
};

/// Puts each slot in turn as near the top as it will go. `depths` is how far down each column is taken.
Layout packWithin(std::vector<Slot> slots, int width) {
    Layout layout;
    std::vector<int> depths(width);
    for (Slot& slot : slots) {
        // INT_MAX means that no place is found yet. `width` must be at least that of the widest
        // slot, as `pack` sees to, or no column would be tried.
        slot.y = INT_MAX;
        for (int x = 0; x + slot.width <= width; ++x) {
            // A column level with its left neighbour is skipped, because a slot starting one
            // column further left lies no lower.
            if (depths[x] >= slot.y || (x > 0 && depths[x] == depths[x - 1])) continue;
            const int y = *std::max_element(&depths[x], &depths[x] + slot.width);
            if (y < slot.y) std::tie(slot.x, slot.y) = std::pair(x, y);
        }
        // Only the lowest edge of each column is kept, so a gap left above a slot is never filled.
        std::fill_n(&depths[slot.x], slot.width, slot.y + slot.height);
        layout.width = std::max(layout.width, slot.x + slot.width);
        layout.height = std::max(layout.height, slot.y + slot.height);
    }
    layout.slots = std::move(slots);
    return layout;
}

Layout pack(std::vector<Slot> slots) {
    // The tallest go first, then the widest. Equal slots keep the map's order by name, so the
    // layout is repeatable.
    std::ranges::stable_sort(slots, std::greater(),
                             [](const Slot& slot) { return std::pair(slot.height, slot.width); });
    std::optional<Layout> best;
    for (int width = std::ranges::max(slots, {}, &Slot::width).width; width <= Sheet::kMaxSide; width += kWidthStep) {
        Layout layout = packWithin(slots, width);
        if (layout.height > Sheet::kMaxSide) continue;
        // At equal area the squarer sheet wins: 100 x 100 costs 16400, and 50 x 200 costs 18000.
        // On a tie the narrower one, tried first, stays.
        if (!best || layout.cost() < best->cost()) best = std::move(layout);
    }
    if (!best) fail("the frames do not fit in {0} x {0}", Sheet::kMaxSide);
    return *best;
}

}  // namespace

void Sheet::add(const std::string& name, Image frame) {
    if (!frames_.emplace(name, std::move(frame)).second) fail("the frame {} is given twice", name);
}

void Sheet::save(Job& job, const std::string& resource) const {
    if (!resource.ends_with(".plist")) fail("a sheet's path ends in .plist");
    std::vector<Slot> slots;
    slots.reserve(frames_.size());
    for (const auto& [name, frame] : frames_) {
        slots.push_back({&name, frame.width() + 2 * kPadding, frame.height() + 2 * kPadding});
    }
    const Layout layout = pack(std::move(slots));

    const Path pictureFile = job.output(Path(resource).replace_extension(".png"));
    Image picture(layout.width, layout.height);
    pugi::xml_document document;
    const pugi::xml_node root = startPropertyList(document);
    addEntry(root, "image", "string").text() = pictureFile.filename().c_str();
    const pugi::xml_node frames = addEntry(root, "frames", "dict");
    for (const Slot& slot : layout.slots) {
        const Image& frame = frames_.at(*slot.name);
        // The slot's corner is that of its padding, so a slot at 64, 0 puts its frame at 66, 2,
        // which is also what the list says.
        picture.paste(frame, slot.x + kPadding, slot.y + kPadding, kPadding);
        const pugi::xml_node entry = addEntry(frames, *slot.name, "dict");
        addEntry(entry, "x", "integer").text() = slot.x + kPadding;
        addEntry(entry, "y", "integer").text() = slot.y + kPadding;
        addEntry(entry, "width", "integer").text() = frame.width();
        addEntry(entry, "height", "integer").text() = frame.height();
    }
    picture.savePng(pictureFile);
    saveXml(document, job.output(resource));
}

}  // namespace bake
