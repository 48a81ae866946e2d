// The computer player. It looks one stone ahead, and weighs each point next to a stone for both sides. In order, it
// makes five, blocks five, makes an open four, blocks one, or takes the point that both sides want most.
#pragma once

#include "games/nqgomoku/rules/OXPlayer.h"

namespace nqgomoku {

class AISimple : public OXPlayer {
public:
    void start(int size) override { game_.start(size); }
    void move(Point point) override { game_.move(point); }
    void undo() override { game_.undo(); }
    /// Of equal points it takes the one with the lowest x, then the lowest y. One that wins ends its own game at once.
    Point yourTurn() override;
    std::string_view name() const override { return "AI - Simple"; }

private:
    bool isCand(Point point) const;
    /// What an empty point is worth to `side`.
    int evalCell(Point point, OXPiece side) const;
    /// The stones of `side` among the five points from `first` on.
    int count(Point first, Point step, OXPiece side) const;
    /// How many points beyond `point` a line of `side` could use, four at most.
    int reach(Point point, Point step, OXPiece side) const;

    OXGame game_;
};

}  // namespace nqgomoku
