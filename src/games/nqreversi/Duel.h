// What reversi takes from the duel library just as it is there.
#pragma once

#include "games/duel/Types.h"

namespace nqreversi {

using namespace duel::terms;

}  // namespace nqreversi
