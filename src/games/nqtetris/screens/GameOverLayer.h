// The dialog that closes a game. It records the game as it opens, so nothing is lost if the program ends while it is
// up.
#pragma once

#include "games/nqtetris/screens/PanelDialog.h"

namespace nqtetris {

class GameOverLayer : public PanelDialog {
public:
    GameOverLayer() : PanelDialog({"res/tetris/pic/game_over.plist"}) {}

    bool init() override;
    void KeyBackHandler() override { onOK(); }

private:
    /// Plays again.
    void onOK();
    static void onBackHall();
};

}  // namespace nqtetris
