/*
 * Loads into the engine's caches on construction and takes the same paths out again on
 * destruction.
 */
#include "shared/NqTexture.h"

#include "engine/graphics/FrameCache.h"
#include "engine/graphics/TextureCache.h"

using engine::FrameCache;
using engine::TextureCache;

NqTexture::NqTexture(std::string plistPath, std::string imagePath)
    : plistPath_(std::move(plistPath)), imagePath_(std::move(imagePath)) {
    // A sheet is loaded by its plist alone; its image path is needed only for the clean-up.
    if (!plistPath_.empty()) {
        FrameCache::getInstance()->addSheet(plistPath_);
    } else if (!imagePath_.empty()) {
        TextureCache::getInstance()->add(imagePath_);
    }
}

void NqTexture::cleanUpTexture() const {
    FrameCache::getInstance()->removeSheet(plistPath_);
    TextureCache::getInstance()->remove(imagePath_);
}
