// Plays Chinese chess by touches, with moves in players' notation.
#pragma once

#include "games/nqcnchess/screens/WorldManager.h"
#include "screens/ScreenTest.h"

namespace nqcnchess {

inline constexpr const char* kWinsKey = "cnchesssadg23tw";
inline constexpr const char* kGamesKey = "cnchessgset1r3g";
inline constexpr const char* kLevelKey = "cnchesswadg2ghh";
inline constexpr const char* kHumanIsRedKey = "cnchesssdg34yhhj";

struct Mode {
    const char* button;
    const char* positionKey;
    const char* clockKey;
};

inline constexpr Mode kAgainstComputer{"str_single_mode.png", "cnchessasdgr24yhrej", "cnchessfhrthw353yh"};
inline constexpr Mode kTwoPlayers{"str_double_mode.png", "cnchesssdg3tehetj", "cnchesssdg2gre35y"};

class ChessTest : public ScreenTest {
protected:
    /// In the hall, at a level that answers at once.
    ChessTest();

    void start(const Mode& mode);
    /// Stores a position as the mode's unfinished game, and continues it.
    void resume(const Mode& mode, std::string_view position);

    /// Picks and moves, and waits for nothing.
    void tapMove(std::string_view move);
    /// After each move, waits until a human is to move again or the game is over.
    void play(const std::string& moves, int times = 1);
    void awaitTurn();

    /// Where a square is on screen.
    engine::Vec2 placeOf(Square square) const;
    /// Whether the pieces on screen are exactly those of the controller's position.
    testing::AssertionResult showsThePosition() const;
    /// Of one of the four hanging buttons, by its caption.
    bool isEnabled(std::string_view caption) const;

    static WorldManager& game() { return *WorldManager::findInstance(); }
};

}  // namespace nqcnchess
