// Asks, over the hall, whether the unfinished game is to be continued or dropped.
#pragma once

#include "games/nqludo/screens/PromptDialog.h"

namespace nqludo {

class GameTipsLayer : public PromptDialog {
public:
    bool init() override;
    void KeyBackHandler() override;

private:
    static void onContinue();
    void onNewGame();
    static void startGame();
};

}  // namespace nqludo
