// The page of the records that shows one mode's best score and the board of that game.
#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "games/nqsudoku/rules/Modes.h"
#include "shared/NqDataChangeListener.h"

namespace nqsudoku {

class HighScoreLayer : public engine::Layer, public NqDataChangeListener {
public:
    explicit HighScoreLayer(GAME_MODE mode);

private:
    void onEnter() override;
    void onExit() override;
    void datachangeHandler() override;
    /// Shows that mode's name, best score and board.
    void setDifficulty(GAME_MODE mode);

    GAME_MODE mode_ = kEasy;
    int shownScore_ = 0;
    engine::Label* modeLabel_;
    engine::Label* scoreLabel_;
    engine::Node* grid_;
};

}  // namespace nqsudoku
