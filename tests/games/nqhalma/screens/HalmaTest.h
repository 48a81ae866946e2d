// Plays halma by touches, beginning in the hall.
#pragma once

#include "games/nqhalma/Positions.h"
#include "games/nqhalma/rules/Referee.h"
#include "screens/ScreenTest.h"

namespace nqhalma {

class HalmaTest : public ScreenTest {
protected:
    HalmaTest();

    /// Stores a game, takes it up from the hall, and waits out the deal.
    void resume(const GameRecord& game);
    void waitForTurn(int seat);
    void leaveThroughPause();

    engine::Vec2 screenPointOf(Cell cell) const;
    void tapCell(Cell cell) { tap(screenPointOf(cell)); }
    /// The holes on which a frame is shown, in the order of their keys.
    std::vector<Cell> cellsShowing(std::string_view frame) const;
    /// By the tag on its camp.
    std::optional<int> seatOnTurn() const;
};

}  // namespace nqhalma
