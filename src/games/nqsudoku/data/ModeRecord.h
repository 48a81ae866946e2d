// What is kept of one difficulty between runs, and how it is stored.
#pragma once

#include <string>

#include "games/nqsudoku/rules/Modes.h"

namespace nqsudoku {

/// No stored count or time is larger, so none can overflow as it grows.
inline constexpr int kLargestStoredNumber = 1'000'000'000;

/// A level that was left unfinished. Without a board there is none.
struct SavedGame {
    std::string board;
    int time = 0;
    int errors = 0;
    int score = 0;
};

struct ModeRecord {
    static constexpr int kNoLevel = -1;

    /// What is damaged is logged and reads as its default; a saved game is one that fits its puzzle, or none.
    static ModeRecord read(GAME_MODE mode);
    /// Flushing is the caller's.
    void write(GAME_MODE mode) const;

    int level = kNoLevel;  ///< The puzzle to play next, or whose game is saved.
    SavedGame saved;
    std::string bestBoard;
    int maxScore = 0;
    int wins = 0;
    bool isUnlocked = false;
};

}  // namespace nqsudoku
