#include "shared/HeldPictures.h"

#include "shared/NqTextureManager.h"

namespace {

constexpr std::string_view kSheetExtension = ".plist";

}  // namespace

HeldPictures::HeldPictures(std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) add(path);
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
    const std::string& held = paths_.emplace_back(path);
    if (held.ends_with(kSheetExtension)) {
        const std::string stem = held.substr(0, held.size() - kSheetExtension.size());
        NqTextureManager::getInstance()->addTextureByPlistFile(held, stem + ".png");
    } else {
        NqTextureManager::getInstance()->addTextureByImgFile(held);
    }
}
