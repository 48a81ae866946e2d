// What reversi takes from the duel library just as it is there.
#pragma once

#include "games/duel/Types.h"

namespace nqreversi {

using duel::Cell;
using duel::GameColor;
using duel::GameResult;
using duel::PlayerState;

}  // namespace nqreversi
