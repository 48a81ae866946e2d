// The scene of Chinese chess. It holds the game's pictures, and takes the game's singletons with it when it goes.
#pragma once

#include "shared/GameSceneBase.h"

namespace nqcnchess {

inline constexpr const char* kBackgroundPicture = "res/cnchess/pic/bg_in_game.png";
inline constexpr const char* kBoardPicture = "res/cnchess/pic/chessboard.png";
inline constexpr const char* kClockDigits = "res/cnchess/num_time.png";

class GameScene : public GameSceneBase {
public:
    GameScene();
    ~GameScene() override;

    bool init() override;
};

/// Starts the game that `GameData` has loaded.
void enterGameScene();

}  // namespace nqcnchess
