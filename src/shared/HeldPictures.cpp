/*
 * Loads pictures through NqTextureManager and gives each one back in the destructor. The extension
 * decides between sheet and single image in both places, so that every load is undone by its
 * matching call.
 */
#include "shared/HeldPictures.h"

#include "engine/graphics/TextureCache.h"
#include "shared/NqTextureManager.h"

namespace {

constexpr std::string_view kSheetExtension = ".plist";

// "res/hall/pic/hall.plist" gives "res/hall/pic/hall.png"; a path with another ending is itself
// the image.
std::string imageOf(std::string_view path) {
    if (!path.ends_with(kSheetExtension)) return std::string(path);
    return std::string(path.substr(0, path.size() - kSheetExtension.size())) + ".png";
}

}  // namespace

HeldPictures::HeldPictures(std::span<const std::string_view> paths) {
    // Each picture is decoded while the one before it is decoded and uploaded.
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // For A, B and C the order is: prepare B, add A, prepare C, add B, add C.
        if (i + 1 < paths.size()) engine::TextureCache::getInstance()->prepare(imageOf(paths[i + 1]));
        add(paths[i]);
    }
}

HeldPictures::~HeldPictures() {
    for (const std::string& path : paths_) {
        if (path.ends_with(kSheetExtension)) {
            NqTextureManager::getInstance()->removeTextureByPlistFile(path);
        } else {
            NqTextureManager::getInstance()->removeTextureByImgFile(path);
        }
    }
}

void HeldPictures::add(std::string_view path) {
    // A path added twice is listed twice, and so is also removed twice.
    const std::string& held = paths_.emplace_back(path);
    if (held.ends_with(kSheetExtension)) {
        NqTextureManager::getInstance()->addTextureByPlistFile(held, imageOf(held));
    } else {
        NqTextureManager::getInstance()->addTextureByImgFile(held);
    }
}
