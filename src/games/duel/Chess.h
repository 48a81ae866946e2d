// One stone or disc on the board, centred on the node's origin. The one that was placed last is highlighted.
#pragma once

#include "engine/scene/Sprite.h"
#include "games/duel/Types.h"

namespace duel {

class Chess : public engine::Node {
public:
    explicit Chess(GameColor color) : color_(color) {}

    bool init() override;

    GameColor getChessColor() const { return color_; }
    void setChessHighLight(bool on);

protected:
    static std::string_view getFrame(GameColor color, bool isHighlighted = false);

    GameColor color_;
    engine::Sprite* picture_ = nullptr;
};

}  // namespace duel
