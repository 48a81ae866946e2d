/*
 * Both factories and `setFrame` end in `show`, which replaces the picture, its name and the
 * content size together, and `draw` fills that size.
 */
#include "engine/scene/Sprite.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/FrameCache.h"
#include "engine/graphics/TextureCache.h"

namespace engine {

Sprite* Sprite::fromFrame(std::string_view name) {
    auto* sprite = create<Sprite>();
    sprite->setFrame(name);
    return sprite;
}

Sprite* Sprite::fromFile(std::string_view path) {
    auto* sprite = create<Sprite>();
    sprite->show(SpriteFrame(TextureCache::getInstance()->add(path)), path);
    return sprite;
}

void Sprite::setFrame(std::string_view name) {
    show(FrameCache::getInstance()->getFrame(name), name);
}

// The size comes from the frame's area, so a new picture also overrides a content size set from
// outside.
void Sprite::show(SpriteFrame frame, std::string_view name) {
    frame_ = std::move(frame);
    name_ = name;
    setContentSize(frame_.area.size);
}

void Sprite::draw(DrawList& list, const Placement& placement) const {
    list.addPicture(frame_, {{}, getContentSize()}, placement);
}

}  // namespace engine
