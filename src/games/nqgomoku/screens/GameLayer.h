// The gomoku screen. It has undo, draw and resign under the board, and its step clock follows the side to move.
#pragma once

#include "engine/core/Singleton.h"
#include "engine/widgets/MenuItem.h"
#include "games/duel/GameLayer.h"

namespace nqgomoku {

inline constexpr std::string_view kGreenDigits = "res/gomoku/nums/green_time_num.png";

class GameLayer : public duel::GameLayer, public engine::Singleton<GameLayer> {
public:
    ~GameLayer() override;

    bool init() override;

private:
    void addClocks() override;
    void openHelp() const override;
    void updateCurrentControlState() override;

    static void onUndo();
    static void onTie();
    static void onLose();

    std::array<engine::MenuItem*, 3> actionButtons_{};
};

}  // namespace nqgomoku
