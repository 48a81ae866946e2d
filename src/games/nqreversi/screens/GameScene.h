// The scene of reversi. The game's singletons end with it, so each visit starts afresh.
#pragma once

#include <array>
#include <string_view>

#include "games/duel/GameSceneOf.h"
#include "games/nqreversi/data/GameData.h"
#include "games/nqreversi/screens/GameLayer.h"

namespace nqreversi {

inline constexpr std::array<std::string_view, 1> kOwnPictures{"res/reversi/pic/game.plist"};

using GameScene = duel::GameSceneOf<GameLayer, GameData, kOwnPictures>;

}  // namespace nqreversi
