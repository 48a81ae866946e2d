// Names the winner, and offers another game with the same seats or the way home.
#pragma once

#include "games/nqludo/screens/PromptDialog.h"

namespace nqludo {

class GameOverLayer : public PromptDialog {
public:
    explicit GameOverLayer(GAME_COLOR winner) : winner_(winner) {}

    bool init() override;
    void KeyBackHandler() override { onRestart(); }

private:
    void onRestart();
    static void onHome();

    GAME_COLOR winner_;
};

}  // namespace nqludo
