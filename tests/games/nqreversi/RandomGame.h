// A whole game of legal moves, drawn from a seed.
#pragma once

#include <random>
#include <vector>

#include "games/nqreversi/rules/Board.h"

namespace nqreversi {

struct RandomGame {
    struct Turn {
        Board before;
        int side;
        Square move;
    };

    explicit RandomGame(unsigned seed) {
        std::mt19937 random(seed);
        // The side changes on a pass too, since `continue` still runs the loop's last step. The
        // board is recorded before the move is played on it.
        for (int side = kBlackSide; !end.is_final(); side = -side) {
            Squares moves = end.valid_moves(side);
            if (moves == 0) {
                ++passes;
                continue;
            }
            // With three moves this drops 0, 1 or 2 of them, so one is always left to take.
            for (auto skipped = random() % std::popcount(moves); skipped > 0; --skipped) takeFirst(moves);
            const Square move = takeFirst(moves);
            turns.push_back({end, side, move});
            end.play_square(move.row, move.column, side);
        }
    }

    template <class Wanted>
    static RandomGame firstWhere(Wanted isWanted) {
        // There is no last seed: a condition that no game meets would keep this running forever.
        for (unsigned seed = 0;; ++seed) {
            if (RandomGame game(seed); isWanted(game)) return game;
        }
    }

    int blackLead() const { return end.count(kBlackSide) - end.count(kWhiteSide); }

    std::vector<Turn> turns;
    int passes = 0;
    Board end;
};

}  // namespace nqreversi
