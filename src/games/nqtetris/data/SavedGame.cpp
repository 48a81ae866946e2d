/*
 * Reads and writes a game field by field, with the figures encoded and the board cells as plain
 * numbers. Reading starts from a game not yet begun, overlays what the store holds and then checks
 * the result as a whole. One value out of range discards everything, so callers never get a
 * half-restored game.
 */
#include "games/nqtetris/data/SavedGame.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/io/Store.h"
#include "shared/StoredNumbers.h"

using namespace engine;

namespace nqtetris {
namespace {

constexpr std::string_view kLevelKey = "tetrissjlksjdnilnds";
constexpr std::string_view kScoreKey = "terissdioplskdlks";
constexpr std::string_view kRowsKey = "teriser908u3w4klwesdilus";
constexpr std::string_view kModeKey = "terissdhklsjjkwhjekj";
constexpr std::string_view kPiecesKey = "terisdfdadgacdapomcount";

// Row 2, column 5 gives a key that ends in "_2_5".
std::string cellKey(int row, int column) {
    return fmt::format("tetrisduollwjeljdsl_{}_{}", row, column);
}

/// Leaves `value` alone if nothing is stored, and puts it out of every range if what is stored is no number.
void readInto(int& value, std::string_view key) {
    if (Store::getInstance()->contains(key)) value = readEncoded(key, std::numeric_limits<int>::min());
}

// Both ends are included.
bool isWithin(int value, int low, int high) {
    return value >= low && value <= high;
}

bool isSound(const SavedGame& game) {
    const auto isColor = [](int color) { return isWithin(color, kNoColor, kColorCount - 1); };
    const auto isFigure = [](int figure) { return isWithin(figure, 0, kLargestFigure); };
    // The names are bound by position, so they must follow the order in which Progress declares
    // its members.
    const auto& [level, score, clearedRows, pieces] = game.progress;
    const bool hasMode = isWithin(static_cast<int>(game.mode), 0, kModeCount - 1);

    // A game without a mode passes only if its board is empty, which is the state before any mode
    // is chosen. Locked cells with no mode to continue them in count as damage.
    return (hasMode || (game.mode == GAME_MODE::None && !game.hasCells())) &&
           isWithin(level, kFirstLevel, kLastLevel) && isFigure(score) && isFigure(clearedRows) && isFigure(pieces) &&
           std::ranges::all_of(game.board, [&](const auto& row) { return std::ranges::all_of(row, isColor); });
}

}  // namespace

SavedGame SavedGame::read() {
    // The defaults stand for missing keys, so an empty store gives a game not yet begun and no
    // error.
    SavedGame game;
    int mode = static_cast<int>(game.mode);
    readInto(mode, kModeKey);
    game.mode = static_cast<GAME_MODE>(mode);
    readInto(game.progress.level, kLevelKey);
    readInto(game.progress.score, kScoreKey);
    readInto(game.progress.clearedRows, kRowsKey);
    readInto(game.progress.pieces, kPiecesKey);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Cells skip the encoding, as they do in write; the two must stay alike. A missing
            // cell reads as empty.
            game.board[row][column] = Store::getInstance()->getInt(cellKey(row, column), kNoColor);
        }
    }
    if (isSound(game)) return game;

    logError("the saved tetris game is damaged, and is not offered");
    // The store itself is left as it is until the next write replaces the values.
    return {};
}

void SavedGame::write() const {
    writeEncoded(kLevelKey, progress.level);
    writeEncoded(kScoreKey, progress.score);
    writeEncoded(kRowsKey, progress.clearedRows);
    writeEncoded(kModeKey, static_cast<int>(mode));
    writeEncoded(kPiecesKey, progress.pieces);
    // Empty cells are written too, since a colour left from an earlier save would otherwise come
    // back on the next read.
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            Store::getInstance()->setInt(cellKey(row, column), board[row][column]);
        }
    }
}

}  // namespace nqtetris
