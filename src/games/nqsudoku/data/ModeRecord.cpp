/*
 * Moves a mode's record between memory and the store, one value under each key. `read` fetches the
 * level first, since a saved board can only be judged against its puzzle, and passes each value
 * through a check of its range or form. `write` uses the same `Keys`, so the two agree on the
 * names.
 */
#include "games/nqsudoku/data/ModeRecord.h"

#include "engine/core/Log.h"
#include "engine/io/Store.h"
#include "games/nqsudoku/rules/Grid.h"
#include "games/nqsudoku/rules/Puzzles.h"
#include "games/nqsudoku/rules/Scoring.h"
#include "shared/StoredNumbers.h"

using engine::Store;

namespace nqsudoku {
namespace {

// Made from the suffix alone; the other members then build themselves from it, so `suffix` must
// stay the first member. Values already stored are found by these exact strings, and changing one
// would orphan them.
struct Keys {
    std::string suffix;
    std::string level = "sudokusdihkjskdjhnmxiushl" + suffix;
    std::string savedBoard = "sudokuiksdlkjslklsk" + suffix;
    std::string savedTime = "sudokuiksiundfkjhhkwklsk" + suffix;
    std::string savedErrors = "sudokuidfionkldfndskijkfd" + suffix;
    std::string savedScore = "sudokuw09ujklnksdou" + suffix;
    std::string bestBoard = "sudokutyghj76sdou" + suffix;
    std::string maxScore = "sudoku7hgfddgtrksdou" + suffix;
    std::string wins = "sudoku347udfhjksdu" + suffix;
    std::string isUnlocked = "sudoku3ukhsduyihnbkjew" + suffix;
};

int readCount(std::string_view key, int max = kLargestStoredNumber) {
    return readEncoded(key, 0, 0, max);
}

SavedGame readSavedGame(const Keys& keys, std::string_view puzzle) {
    const std::string board = Store::getInstance()->getString(keys.savedBoard);
    // The board decides whether there is a saved game: without one, its time, errors and score are
    // not even read.
    if (board.empty()) return {};
    if (!isUnfinishedBoardOf(puzzle, board)) {
        engine::logError("the stored value {} is damaged: it is no unfinished board of its puzzle", keys.savedBoard);
        return {};
    }
    // At most 4 errors are accepted, because the fifth loses the level and leaves nothing to
    // continue.
    return {board, readCount(keys.savedTime), readCount(keys.savedErrors, kErrorLimit - 1), readCount(keys.savedScore)};
}

std::string readBestBoard(const Keys& keys) {
    std::string board = Store::getInstance()->getString(keys.bestBoard);
    // Blanks are refused too, as a best board comes from a finished level. An empty string means
    // that there is no best score yet.
    if (board.empty() || (board.size() == kCellCount && board.find_first_not_of("123456789") == std::string::npos)) {
        return board;
    }
    engine::logError("the stored value {} is damaged: it is no full board", keys.bestBoard);
    return {};
}

}  // namespace

ModeRecord ModeRecord::read(GAME_MODE mode) {
    const Keys keys{std::to_string(mode)};
    const int level = readEncoded(keys.level, kNoLevel, 0, kPuzzlesPerMode - 1);
    // `kNoLevel` is -1 and must not index the puzzles, so such a record gets no saved game. Easy
    // is open whatever the store says.
    return {.level = level,
            .saved = level == kNoLevel ? SavedGame{} : readSavedGame(keys, puzzels[mode][level]),
            .bestBoard = readBestBoard(keys),
            .maxScore = readCount(keys.maxScore),
            .wins = readCount(keys.wins),
            .isUnlocked = mode == kEasy || readEncoded(keys.isUnlocked) != 0};
}

void ModeRecord::write(GAME_MODE mode) const {
    const Keys keys{std::to_string(mode)};
    writeEncoded(keys.level, level);
    // An empty board is written as well, which erases an earlier saved game.
    Store::getInstance()->setString(keys.savedBoard, saved.board);
    writeEncoded(keys.savedTime, saved.time);
    writeEncoded(keys.savedErrors, saved.errors);
    writeEncoded(keys.savedScore, saved.score);
    Store::getInstance()->setString(keys.bestBoard, bestBoard);
    writeEncoded(keys.maxScore, maxScore);
    writeEncoded(keys.wins, wins);
    writeEncoded(keys.isUnlocked, isUnlocked ? 1 : 0);
}

}  // namespace nqsudoku
