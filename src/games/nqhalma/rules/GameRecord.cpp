/*
 * Builds the opening position from the chosen seats, and judges whether a given record can be
 * played on. That check goes from the record as a whole down to single marbles, and the first
 * failure refuses it.
 */
#include "games/nqhalma/rules/GameRecord.h"

#include "games/nqhalma/rules/Grid.h"

namespace nqhalma {
namespace {

/// Far more than any game takes, and far from overflowing.
constexpr int kMostRounds = 1'000'000;

bool isRound(int step) {
    return step >= 0 && step <= kMostRounds;
}

}  // namespace

std::optional<int> PlayerData::findMarble(Cell cell) const {
    const auto found = std::find(cells.begin(), cells.end(), cell);
    return found != cells.end() ? std::optional<int>(found - cells.begin()) : std::nullopt;
}

GameRecord GameRecord::newGame(const PlayerTypes& types) {
    GameRecord game;
    // Going down from the last seat leaves the lowest present one on turn: with seats 1 and 4, 4
    // is written first and 1 replaces it.
    for (int seat = kSeatCount - 1; seat >= 0; --seat) {
        game.seats[seat] = {.playerType = types[seat], .cells = kCamps[seat]};
        if (game.seats[seat].isPresent()) game.startPlayerIndex = game.curPlayerIndex = seat;
    }
    return game;
}

PlayerTypes GameRecord::getPlayerTypes() const {
    PlayerTypes types;
    std::ranges::transform(seats, types.begin(), &PlayerData::playerType);
    return types;
}

bool GameRecord::hasKnownPlayerTypes() const {
    return std::ranges::all_of(
        getPlayerTypes(), [](PlayerType type) { return type >= PlayerType::None && type <= PlayerType::Computer; });
}

bool GameRecord::isResumable() const {
    const int playing = std::ranges::count_if(seats, &PlayerData::isPlaying);
    if (playing == 0 || !hasKnownPlayerTypes()) return false;
    if (!isSeat(startPlayerIndex) || !isSeat(curPlayerIndex) || !isRound(gameStep)) return false;

    Grid grid;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const PlayerData& player = seats[seat];
        if (!player.isPresent()) continue;
        // Every seat still playing needs a place after those already given: with four playing, a
        // place of 2 passes and 3 does not.
        const bool leavesEnoughPlaces = player.completeOrder <= kSeatCount - playing;
        if (player.completeOrder < 0 || !leavesEnoughPlaces || !isRound(player.completeStep)) return false;
        for (const Cell cell : player.cells) {
            // Refuses a cell off the board as well as one already taken, so `put` is reached only
            // with real holes.
            if (!grid.isEmptyHole(cell)) return false;
            grid.put(cell, convertPlayerIndexToGameColor(seat));
        }
    }
    return true;
}

}  // namespace nqhalma
