// All that there is to know about a game between two moves.
#pragma once

#include <optional>

#include "games/nqhalma/rules/Star.h"

namespace nqhalma {

struct PlayerData {
    PlayerType playerType = PlayerType::None;
    int completeOrder = 0;  ///< The finishing place, or 0.
    int completeStep = 0;   ///< The round in which it finished.
    std::array<Cell, kMarblesPerSeat> cells;

    bool isPresent() const { return playerType != PlayerType::None; }
    bool hasFinished() const { return completeOrder > 0; }
    bool isPlaying() const { return isPresent() && !hasFinished(); }
    /// Which of its marbles stands on a cell.
    std::optional<int> findMarble(Cell cell) const;

    friend bool operator==(const PlayerData&, const PlayerData&) = default;
};

using PlayerTypes = std::array<PlayerType, kSeatCount>;

struct GameRecord {
    std::array<PlayerData, kSeatCount> seats;
    int gameStep = 0;  ///< The round; 0 until the first move has been made.
    int startPlayerIndex = 0;
    int curPlayerIndex = 0;

    /// Everyone at home, and the first seat that is present on turn.
    static GameRecord newGame(const PlayerTypes& types);

    PlayerTypes getPlayerTypes() const;
    bool hasKnownPlayerTypes() const;
    /// Whether play can go on from here, whatever the numbers are.
    bool isResumable() const;

    friend bool operator==(const GameRecord&, const GameRecord&) = default;
};

}  // namespace nqhalma
