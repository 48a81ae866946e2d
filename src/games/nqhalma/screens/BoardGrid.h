// What one hole can show: that the selected marble can go there, or that a move passes through it.
#pragma once

#include "engine/scene/Sprite.h"
#include "games/nqhalma/rules/GameTypes.h"

namespace nqhalma {

class BoardGrid : public engine::Node {
public:
    bool init() override;

    void resetGrid();
    void showSelect();
    /// An arrow towards the next landing, or a mark on the last. It pulses once, after `delaySeconds`.
    void showTrack(GameColor color, MoveDir direction, float delaySeconds);

private:
    engine::Sprite* hint_ = nullptr;
    engine::Sprite* track_ = nullptr;
};

}  // namespace nqhalma
