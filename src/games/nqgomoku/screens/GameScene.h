// The scene of gomoku. The game's singletons end with it, so each visit starts afresh.
#pragma once

#include <array>
#include <string_view>

#include "games/duel/GameSceneOf.h"
#include "games/nqgomoku/data/GameData.h"
#include "games/nqgomoku/screens/GameLayer.h"

namespace nqgomoku {

inline constexpr std::array<std::string_view, 2> kOwnPictures{"res/gomoku/game.plist", kGreenDigits};

using GameScene = duel::GameSceneOf<GameLayer, GameData, kOwnPictures>;

}  // namespace nqgomoku
