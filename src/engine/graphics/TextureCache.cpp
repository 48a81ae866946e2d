/*
 * Keeps one texture per path, decoded on the spot or taken from the future that `prepare` left.
 */
#include "engine/graphics/TextureCache.h"

#include <SDL_thread.h>

namespace engine {

Texture* TextureCache::add(std::string_view path) {
    if (const auto found = textures_.find(path); found != textures_.end()) return found->second;

    // Taking the future out of the map matters, as `get` works only once; it waits if decoding is
    // still running.
    const auto prepared = decoding_.extract(std::string(path));
    auto bitmap = prepared ? prepared.mapped().get() : Bitmap::load(path);
    if (!bitmap) return nullptr;
    return textures_.emplace(path, new Texture(std::move(*bitmap))).first->second;
}

void TextureCache::prepare(std::string_view path) {
    const std::string name(path);
    if (contains(name) || decoding_.contains(name)) return;
    decoding_[name] = std::async(std::launch::async, [name] {
        auto bitmap = Bitmap::load(name);
        // SDL did not start this thread, so its per-thread data must be released by hand.
        SDL_TLSCleanup();
        return bitmap;
    });
}

void TextureCache::remove(std::string_view path) {
    // Dropping an unfinished future from `std::async` blocks until its decoding ends.
    decoding_.erase(std::string(path));
    textures_.erase(std::string(path));
}

}  // namespace engine
