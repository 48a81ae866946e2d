/*
 * Reads sheets into named rectangles of a cached texture and looks them up by name. A sheet is
 * built in full before `sheets_` changes, so one that fails to load leaves an earlier sheet of the
 * same path in place.
 */
#include "engine/graphics/FrameCache.h"

#include "engine/core/Log.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/PropertyList.h"

namespace engine {

void FrameCache::addSheet(std::string_view path) {
    const auto list = PropertyList::load(path);
    if (!list) return;
    const std::string& image = (*list)["image"].text;
    if (image.empty()) {
        logError("the sheet {} names no image", path);
        return;
    }
    // Image names are relative to the sheet: "ui/menu.plist" gives "ui/". Without a slash, `npos +
    // 1` wraps to 0 and the folder is empty.
    const std::string folder(path.substr(0, path.rfind('/') + 1));
    Texture* texture = TextureCache::getInstance()->add(folder + image);
    if (!texture) return;

    Sheet sheet{.path = std::string(path)};
    for (const PropertyList& frame : (*list)["frames"].entries) {
        const Rect area{{frame["x"].number(), frame["y"].number()},
                        {frame["width"].number(), frame["height"].number()}};
        // The intersection equals the area only when the area lies wholly on the image. A frame 64
        // wide at x 200 of a 256 wide image would end at 264, so it is logged and left out, while
        // the others are kept.
        if (area.size.width > 0 && area.size.height > 0 && area.intersection({{}, texture->getSize()}) == area) {
            sheet.frames.emplace(frame.key, SpriteFrame(texture, area));
        } else {
            logError("the frame {} of {} does not lie on its image", frame.key, path);
        }
    }
    removeSheet(path);
    sheets_.insert(sheets_.begin(), std::move(sheet));
}

void FrameCache::removeSheet(std::string_view path) {
    std::erase_if(sheets_, [path](const Sheet& sheet) { return sheet.path == path; });
}

SpriteFrame FrameCache::getFrame(std::string_view name) const {
    for (const Sheet& sheet : sheets_) {
        if (const auto found = sheet.frames.find(name); found != sheet.frames.end()) return found->second;
    }
    logError("no loaded sheet has the frame {}", name);
    return {};
}

}  // namespace engine
