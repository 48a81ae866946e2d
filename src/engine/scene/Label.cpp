/*
 * Renders the text to a texture when it changes, so that drawing only has to place the finished
 * picture.
 */
#include "engine/scene/Label.h"

#include "engine/graphics/DrawList.h"
#include "engine/text/Font.h"

namespace engine {

Label::Label(std::string_view text, const TextStyle& style) : text_(text), style_(style), font_(Font::open(style)) {
    setAnchor(kCenter);
    rasterise();
}

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    rasterise();
}

void Label::rasterise() {
    // Without a font or a rendered result, the label gets an empty size and no texture.
    auto rendered = font_ ? font_->render(text_, style_) : std::nullopt;
    setContentSize(rendered ? rendered->size : Size{});
    picture_ = SpriteFrame(rendered ? new Texture(std::move(rendered->bitmap)) : nullptr);
}

void Label::draw(DrawList& list, const Placement& placement) const {
    const Size size = picture_.area.size;
    // Centred, because the picture and the content size may differ.
    list.addPicture(picture_, {getContentSize().at(kCenter) - size.at(kCenter), size}, placement);
}

}  // namespace engine
