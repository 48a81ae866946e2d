/*
 * Numbers textures from 1 and passes each new one to the uploader, if one is set.
 */
#include "engine/graphics/Texture.h"

namespace engine {
namespace {

std::uint64_t lastId = 0;
Texture::Uploader upload;

}  // namespace

// Members initialise in the order of their declaration, so `size_` reads the bitmap before it is
// moved away.
Texture::Texture(Bitmap bitmap)
    : size_{static_cast<float>(bitmap.getWidth()), static_cast<float>(bitmap.getHeight())},
      id_(++lastId),
      bitmap_(std::move(bitmap)) {
    if (upload) upload(*this);
}

void Texture::setUploader(Uploader uploader) {
    upload = std::move(uploader);
}

}  // namespace engine
