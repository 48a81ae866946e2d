// A line of text set from a picture that holds equally wide glyphs side by side, from "0" on: ten digits, or eleven
// glyphs with the colon. It is anchored at its centre.
#pragma once

#include <string>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class CharMapLabel : public Node {
public:
    CharMapLabel(std::string_view text, std::string_view path, int glyphCount);

    void setText(std::string_view text);

    std::string_view getName() const override { return text_; }
    void draw(DrawList& list, const Placement& placement) const override;

private:
    bool hasGlyph(char character) const;

    std::string text_;
    std::string path_;
    int glyphCount_;
    Ref<Texture> map_;
    Size glyphSize_;
};

}  // namespace engine
