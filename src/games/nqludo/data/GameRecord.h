// The 160 bytes in which a game is stored. Each seat takes ten little-endian words: its role, then a flag and a route
// index for each plane, and last whether it has the turn. A flag is its word's first byte; the rest is padding.
#pragma once

#include <optional>

#include "engine/io/StoredValue.h"
#include "games/nqludo/rules/PlayerGameState.h"

namespace nqludo {

engine::Bytes encodeGame(const GameStates& game);
/// Empty if the size is wrong or any field is out of its range.
std::optional<GameStates> decodeGame(const engine::Bytes& record);

}  // namespace nqludo
