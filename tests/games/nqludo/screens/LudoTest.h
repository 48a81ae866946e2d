// Plays ludo by touches, from the hall, with a die that rolls what the test asks for.
#pragma once

#include "games/nqludo/Positions.h"
#include "screens/ScreenTest.h"

namespace nqludo {

class LudoTest : public ScreenTest {
protected:
    static constexpr engine::Vec2 kDie{375, 296};

    LudoTest() { enterHall(); }

    /// Taps ludo in the hall and lets its first dialog settle.
    void openLudo();
    /// Leaves `game` in the store, and continues it after a new start of the program.
    void resume(const GameStates& game);
    /// Leaves through the pause dialog and answers with what a new start of the program finds.
    GameStates saveAndRelaunch();

    /// Decides the next roll, whoever makes it.
    static void loadDie(int number);
    /// Taps the die when its turn has come, and waits until the board has heard the number.
    void roll(int number);
    /// Rolls, taps the plane on `cellId` and waits for the next turn or the result.
    void play(int number, int cellId);
    /// Waits for the computer's turn, and then for the one after it.
    void letComputerRoll(int number);

    /// Puts a finger on each point, then lifts them in the same order.
    void tapTogether(engine::Vec2 first, engine::Vec2 second);

    bool isToRoll(GAME_COLOR color) const;
    engine::Vec2 cellCenter(int cellId) const;
    /// How far from the cell's centre each plane on it stands, in whole units and in drawing order.
    std::vector<std::pair<int, int>> planesOn(int cellId, GAME_COLOR color) const;
    /// The names of the effects that have started since the last call, such as "dice".
    std::vector<std::string> takeEffects();

private:
    bool isDieWaiting() const;
    void waitForNextTurn();
};

}  // namespace nqludo
