// What gomoku takes from the duel library just as it is there.
#pragma once

#include "games/duel/Chess.h"
#include "games/duel/Types.h"

namespace nqgomoku {

using duel::Cell;
using duel::Chess;
using duel::GameColor;
using duel::GameResult;
using duel::GameState;
using duel::PlayerState;

}  // namespace nqgomoku
