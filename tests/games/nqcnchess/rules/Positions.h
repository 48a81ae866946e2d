// Positions for tests: a text, and moves in players' notation that are played from it.
#pragma once

#include <gtest/gtest.h>

#include <sstream>

#include "cnchess_book/Notation.h"

namespace nqcnchess {

inline void play(PositionStruct& position, const std::string& moves, int times = 1) {
    for (; times > 0; --times) {
        std::istringstream words(moves);
        for (std::string word; words >> word;) {
            const Move move = parseMove(position, word);
            ASSERT_NE(move, kNoMove) << word;
            position.MakeMove(move);
        }
    }
}

inline PositionStruct positionOf(std::string_view text, const std::string& moves = "") {
    PositionStruct position(readPosition(text));
    play(position, moves);
    return position;
}

inline PositionStruct opening(const std::string& moves = "") {
    return positionOf(kStartPosition, moves);
}

}  // namespace nqcnchess
