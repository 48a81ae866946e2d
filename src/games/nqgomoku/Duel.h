// What gomoku takes from the duel library just as it is there.
#pragma once

#include "games/duel/Chess.h"
#include "games/duel/Types.h"

namespace nqgomoku {

using namespace duel::terms;
using Chess = duel::Chess;

}  // namespace nqgomoku
