// The picture files that are loaded, by path. Removing one does not disturb the sprites that still show it.
#pragma once

#include <future>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Singleton.h"
#include "engine/graphics/Texture.h"

namespace engine {

class TextureCache : public Singleton<TextureCache> {
public:
    /// Loads the file unless it is loaded. Null, with an error in the log, if that fails.
    Texture* add(std::string_view path);
    /// Starts decoding the file on another thread, for the `add` that is to follow.
    void prepare(std::string_view path);
    void remove(std::string_view path);

    bool contains(std::string_view path) const { return textures_.contains(path); }
    std::size_t getCount() const { return textures_.size(); }

private:
    std::map<std::string, Ref<Texture>, std::less<>> textures_;
    std::map<std::string, std::future<std::optional<Bitmap>>> decoding_;
};

}  // namespace engine
