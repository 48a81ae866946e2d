// What reversi takes from the duel library just as it is there.
#pragma once

#include "games/duel/PauseLayer.h"
#include "games/duel/RandomColorLayer.h"
#include "games/duel/Types.h"

namespace nqreversi {

using Cell = duel::Cell;
using GameColor = duel::GameColor;
using GameLevel = duel::GameLevel;
using GameResult = duel::GameResult;
using GameState = duel::GameState;
using OrderType = duel::OrderType;
using PlayerState = duel::PlayerState;

using PauseLayer = duel::PauseLayer;
using RandomColorLayer = duel::RandomColorLayer;

}  // namespace nqreversi
