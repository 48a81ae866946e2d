// A picture to draw from. Its pixels move to the graphics card at once if there is a window, and otherwise when it is
// first drawn, so screens can be built and played without one.
#pragma once

#include <cstdint>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/SdlHandle.h"

namespace engine {

class Texture : public Object {
public:
    using Uploader = std::function<void(Texture&)>;

    explicit Texture(Bitmap bitmap);

    /// The window's. Uploading each picture as it is loaded lets the next be decoded into the same memory.
    static void setUploader(Uploader uploader);

    Size getSize() const { return size_; }
    /// Unlike an address, it is never given to another texture.
    std::uint64_t getId() const { return id_; }

private:
    friend class Window;

    Size size_;
    std::uint64_t id_;
    std::optional<Bitmap> bitmap_;  ///< Empty once uploaded.
    SdlHandle<SDL_Texture> uploaded_;
};

/// A rectangle of a texture. One without a texture draws nothing.
struct SpriteFrame {
    SpriteFrame() = default;
    SpriteFrame(Texture* source, const Rect& part) : texture(source), area(part) {}
    /// All of a texture, which may be null.
    explicit SpriteFrame(Texture* source) : SpriteFrame(source, {{}, source ? source->getSize() : Size{}}) {}

    Ref<Texture> texture;
    Rect area;  ///< In pixels, from the top left.
};

}  // namespace engine
