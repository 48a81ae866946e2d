// Moves as players write them: the piece (K A E H R C P), its file counted from its owner's right, "+" for forward, "-"
// for back or "=" for across, and the file at which it arrives, or along a file its steps. "C2=5" opens with the
// central cannon. Where two pieces on one file could both be meant, "+R=4" is the one in front and "-R=4" the other.
#pragma once

#include <string_view>

#include "games/nqcnchess/rules/PositionStruct.h"

namespace nqcnchess {

/// None unless the text names exactly one move that can be played.
Move parseMove(PositionStruct& position, std::string_view text);

}  // namespace nqcnchess
