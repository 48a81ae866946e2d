// The gomoku screen. It has undo, draw and resign under the board, and its step clock follows the side to move.
#pragma once

#include "engine/widgets/MenuItem.h"
#include "games/duel/GameLayerOf.h"
#include "games/nqgomoku/screens/GameBoard.h"
#include "games/nqgomoku/screens/HelpLayer.h"

namespace nqgomoku {

inline constexpr std::string_view kGreenDigits = "res/gomoku/nums/green_time_num.png";

class GameLayer : public duel::GameLayerOf<GameLayer, GameBoard, HelpLayer> {
public:
    bool init() override;

private:
    void addClocks() override;
    void updateCurrentControlState() override;

    static void onUndo();
    static void onTie();
    static void onLose();

    std::array<engine::MenuItem*, 3> actionButtons_{};
};

}  // namespace nqgomoku
