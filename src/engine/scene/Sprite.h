// A node that shows a picture, is as large as it, and is anchored at its centre. A picture that cannot be found is
// logged, and the sprite then has no size and draws nothing.
#pragma once

#include <string>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    /// One with no picture yet.
    Sprite() { setAnchor(kCenter); }

    static Sprite* fromFrame(std::string_view name);
    /// The file stays in the texture cache until it is removed from there.
    static Sprite* fromFile(std::string_view path);

    void setFrame(std::string_view name);
    bool hasPicture() const { return frame_.texture != nullptr; }

    std::string_view getName() const override { return name_; }
    void draw(DrawList& list, const Placement& placement) const override;

private:
    void show(SpriteFrame frame, std::string_view name);

    SpriteFrame frame_;
    std::string name_;
};

}  // namespace engine
