// A text in a TrueType font, as large as its lines and anchored at its centre. It is rasterised when it changes.
//
//     create<Label>("Paused", TextStyle{.font = kFont, .size = 40, .outline = {kBrown, 4}})
#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"
#include "engine/text/TextStyle.h"

namespace engine {

class Font;

class Label : public Node {
public:
    Label(std::string_view text, const TextStyle& style);

    void setText(std::string_view text);

    std::string_view getName() const override { return text_; }
    void draw(DrawList& list, const Placement& placement) const override;

private:
    void rasterise();

    std::string text_;
    TextStyle style_;
    std::shared_ptr<Font> font_;
    SpriteFrame picture_;
};

}  // namespace engine
