#include "engine/graphics/TextureCache.h"

namespace engine {

Texture* TextureCache::add(std::string_view path) {
    if (const auto found = textures_.find(path); found != textures_.end()) return found->second;

    auto bitmap = Bitmap::load(path);
    if (!bitmap) return nullptr;
    return textures_.emplace(path, new Texture(std::move(*bitmap))).first->second;
}

void TextureCache::remove(std::string_view path) {
    textures_.erase(std::string(path));
}

}  // namespace engine
