/*
 * Cuts glyphs out of one texture by their distance from '0' and lays them out in a row of equal
 * cells.
 */
#include "engine/scene/CharMapLabel.h"

#include "engine/core/Log.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/TextureCache.h"

namespace engine {

CharMapLabel::CharMapLabel(std::string_view text, std::string_view path, int glyphCount)
    : path_(path), glyphCount_(glyphCount), map_(TextureCache::getInstance()->add(path)) {
    if (map_) glyphSize_ = {map_->getSize().width / static_cast<float>(glyphCount), map_->getSize().height};
    setAnchor(kCenter);
    // Comes after the glyph size is known, since the content size is computed from it.
    setText(text);
}

bool CharMapLabel::hasGlyph(char character) const {
    // An eleventh glyph lets ':' through, which follows '9' in ASCII.
    return character >= '0' && character < '0' + glyphCount_;
}

void CharMapLabel::setText(std::string_view text) {
    text_ = text;
    setContentSize({glyphSize_.width * static_cast<float>(text.size()), glyphSize_.height});
    for (const char character : text) {
        if (!hasGlyph(character)) logError("the character map {} has no glyph for '{}'", path_, character);
    }
}

void CharMapLabel::draw(DrawList& list, const Placement& placement) const {
    Rect cell{{}, glyphSize_};
    for (const char character : text_) {
        const Vec2 source = glyphSize_.at({static_cast<float>(character - '0'), 0});
        if (hasGlyph(character)) list.addPicture({map_, {source, glyphSize_}}, cell, placement);
        // Advances past a missing glyph too, so the line keeps the width that `setText` gave it.
        cell.origin.x += glyphSize_.width;
    }
}

}  // namespace engine
