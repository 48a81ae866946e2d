/*
 * Keeps the ludo settings and the unfinished game in memory and in the store. The game's bytes and
 * the flag that says it is unfinished are stored under separate keys, and at the start both must
 * agree before a game is offered again. The seats' roles outlast the game: a reset clears
 * everything else about a seat.
 */
#include "games/nqludo/data/GameData.h"

#include "engine/core/Log.h"
#include "engine/io/Store.h"
#include "games/nqludo/data/GameRecord.h"
#include "games/nqludo/rules/Referee.h"
#include "shared/StoredNumbers.h"

using namespace engine;

namespace nqludo {
namespace {

constexpr std::string_view kHasRunKey = "isHavaSaveFileXml_slot";
constexpr std::string_view kUnfinishedKey = "ludow09upo23k7uije";
constexpr std::string_view kFlyNumberKey = "ludo230uihjlposduj";
constexpr std::string_view kPlaneStyleKey = "ludo4pflkdnlslkniu";
constexpr std::string_view kGameKey = "ludo340uohlnjfdklo";

/// The setup always keeps one seat for a person, so roles without one were not written by it.
bool hasPerson(const GameStates& game) {
    return std::ranges::any_of(game, [](const PlayerGameState& seat) { return seat.playerType == PlayerType::Human; });
}

bool canGoOn(const GameStates& game) {
    // Seats that are not in play pass unchecked. One that is in play must still have something to
    // do, so a seat that has won rules the game out.
    const auto isWhole = [](const PlayerGameState& seat) {
        // A plane on the goal is one whose arrival was never finished.
        const auto isOnGoal = [](PlaneState plane) { return plane.routeIndex == kGoalIndex; };
        return !seat.isInPlay() || (!seat.hasWon() && std::ranges::none_of(seat.planeStates, isOnGoal));
    };
    return hasEnoughPlayers(game) && std::ranges::all_of(game, isWhole);
}

}  // namespace

GameData::GameData() {
    // These roles are set before reading, so they remain when the store holds no usable record.
    setPlayerTypeOnBoard(kGreen, PlayerType::Human);
    setPlayerTypeOnBoard(kYellow, PlayerType::Computer);
    readData();
}

void GameData::saveGameData(const GameStates& states) {
    haveInCompleteGame_ = true;
    gameStates_ = states;
    // `saveData` writes only the flag and the settings, so the game itself is put in the store
    // first and the flush there covers both.
    Store::getInstance()->setBytes(kGameKey, encodeGame(gameStates_));
    saveData();
}

void GameData::clearGameData() {
    resetGame();
    Store::getInstance()->setBytes(kGameKey, encodeGame(gameStates_));
    saveData();
}

int GameData::getGamePlayerIndex() const {
    return currentSeat(gameStates_);
}

void GameData::readData() {
    Store* store = Store::getInstance();
    // On the first run there is nothing to read: the defaults are written and the game stays as
    // the constructor set it.
    if (store->getInt(kHasRunKey) == 0) {
        store->setInt(kHasRunKey, 1);
        saveData();
        return;
    }
    // Without the flag, the record alone says whether there is a game.
    haveInCompleteGame_ = !store->contains(kUnfinishedKey) || readEncoded(kUnfinishedKey) != 0;
    // The bounds belong to the enum, since the number is cast without a further check.
    flyNumber_ = static_cast<FlyNumber>(readEncoded(kFlyNumberKey, 0, 0, kFlyNumberCount - 1));
    planeStyle_ = static_cast<PlaneStyle>(readEncoded(kPlaneStyleKey, 0, 0, kPlaneStyleCount - 1));
    readGameData();
}

void GameData::readGameData() {
    const Bytes record = Store::getInstance()->getBytes(kGameKey);
    std::optional<GameStates> game = decodeGame(record);
    if (game && !hasPerson(*game)) game.reset();
    // Taken over even if the game cannot go on, so that its roles survive the reset below.
    if (game) gameStates_ = *game;
    if (haveInCompleteGame_ && game && canGoOn(*game)) return;

    // A cleared flag with a readable record, or with none, is the normal state between games and
    // is not reported.
    if (haveInCompleteGame_ || (!game && !record.empty())) {
        logError("the stored value {} is damaged: it holds no game of ludo that can be played on", kGameKey);
    }
    resetGame();
}

void GameData::saveData() const {
    writeEncoded(kUnfinishedKey, haveInCompleteGame_);
    writeEncoded(kFlyNumberKey, static_cast<int>(flyNumber_));
    writeEncoded(kPlaneStyleKey, static_cast<int>(planeStyle_));
    Store::getInstance()->flush();
}

void GameData::resetGame() {
    haveInCompleteGame_ = false;
    // Only the role is carried over; all other fields go back to their defaults. The store is left
    // alone, so `clearGameData` writes the result itself.
    for (PlayerGameState& seat : gameStates_) seat = {.playerType = seat.playerType};
}

}  // namespace nqludo
