// The board with all that lies on it. It shows what it is told, and knows no rules.
#pragma once

#include <map>
#include <optional>

#include "engine/scene/Sprite.h"
#include "games/nqhalma/rules/Referee.h"

namespace nqhalma {

class BoardGrid;
class Chess;
class Player;

class BoardView : public engine::Node {
public:
    explicit BoardView(const PlayerTypes& types);

    /// Takes the marbles off the board and deals them to their cells, seat after seat.
    void sendChesses(const GameRecord& game);
    bool isDealt() const;

    /// Rings a marble, or none, and marks its destinations if the player wants tips.
    void showSelection(int seat, std::optional<int> marble, const Destinations& destinations);
    void showMove(int seat, const Move& move, std::function<void()> onArrival);
    void showSeatOnTurn(std::optional<int> seat);
    void showMedals(const GameRecord& game);
    void showPointer(std::optional<Cell> cell);

    /// The hole that a touch at a point of the window is meant for.
    std::optional<Cell> findHole(engine::Vec2 worldPoint) const;

private:
    void resetAllGridNode();

    engine::Sprite* board_;
    engine::Sprite* pointer_;
    engine::Sprite* seatTag_;
    std::map<int, BoardGrid*> gridNodes_;
    std::array<Player*, kSeatCount> players_;
    std::array<std::vector<Chess*>, kSeatCount> marbles_;  ///< An empty seat has none.
};

}  // namespace nqhalma
