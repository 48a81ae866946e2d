// Conducts one game: whose turn it is, the rounds, the finishing places and the end.
#pragma once

#include "games/nqhalma/rules/GameRecord.h"
#include "games/nqhalma/rules/Grid.h"

namespace nqhalma {

/// A move of the seat on turn.
struct Move {
    int marble = 0;  ///< Which of the seat's ten.
    MovePath path;
};

class Referee {
public:
    /// From this round on, the computers do not play on among themselves.
    static constexpr int kLastRound = 100;

    explicit Referee(const GameRecord& record);

    const GameRecord& getRecord() const { return record_; }
    const Grid& getGrid() const { return grid_; }
    int getCurPlayerIndex() const { return record_.curPlayerIndex; }
    const PlayerData& getCurPlayer() const { return record_.seats[record_.curPlayerIndex]; }

    /// False when the seat on turn can only pass.
    bool canMove() const;
    /// True from when the seat on turn has helped to wall another colour into a target camp, until no other is left
    /// there.
    bool owesWayOut() const;
    /// Gives the seat the next place if that fills its target camp. The turn stays with it.
    void moveChess(const Move& move);
    void turnToNextPlayer();
    bool isGameOver() const;

private:
    bool isPlayerFinishGame(int seat) const;
    int getFinishGameCount() const;
    void completeGame(PlayerData& player, int place) const;
    void applyLastRoundRule();
    void checkWayOut();

    GameRecord record_;
    Grid grid_;
    /// By the seat that owes, then by the seat whose target camp it is.
    std::array<std::array<bool, kSeatCount>, kSeatCount> owesWayOut_{};
};

}  // namespace nqhalma
