// Conducts one game: whose turn it is, the rounds, the finishing places and the end.
#pragma once

#include <bitset>
#include <climits>

#include "games/nqhalma/rules/GameRecord.h"
#include "games/nqhalma/rules/Grid.h"
#include "games/nqhalma/rules/Homeward.h"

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
    /// A seat's moves without getting nearer home after which it is taken to be in a rut.
    static constexpr int kIdleMoves = 6;
    /// A seat's moves after which a marble of its that stands still in another seat's target camp has stayed too long.
    static constexpr int kStrayMoves = 30;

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
    /// The marbles of the seat on turn that have stood still in the target camp of another seat still playing for too
    /// long, until they are out of it.
    std::vector<int> getStraysToBringOut() const;
    /// True when the seat on turn has got no nearer home for some moves.
    bool isInARut() const;
    /// Whether the cell is in the target camp of a seat still playing, other than the seat on turn and the one that
    /// fills its home camp.
    bool isStrayCell(Cell cell) const;
    /// Where the computer on turn may not end a move. Once it has had to bring a marble out of a camp, it keeps out of
    /// that camp.
    HomeLimits getHomeLimits() const;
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
    void checkHeadway(int moved);
    /// How near home the computer on turn is, towards the cells that its rut's search takes to be home.
    int countStepsToGo() const;

    /// How a seat has fared in this sitting; a resumed game starts afresh.
    struct Headway {
        int stepsToGo = INT_MAX;  ///< The least seen.
        int idleMoves = 0;        ///< Since it was last bettered.
        /// By marble: the seat's moves since it came to stand in another seat's target camp.
        std::array<int, kMarblesPerSeat> standingMoves{};
        /// By marble: it stood there too long, and is to move on until it is out.
        std::bitset<kMarblesPerSeat> isLeaving;
        /// By the seat whose target camp it is.
        std::bitset<kSeatCount> isKeptOutOf;
    };

    GameRecord record_;
    Grid grid_;
    /// By the seat that owes, then by the seat whose target camp it is.
    std::array<std::array<bool, kSeatCount>, kSeatCount> owesWayOut_{};
    std::array<Headway, kSeatCount> headway_{};
};

}  // namespace nqhalma
