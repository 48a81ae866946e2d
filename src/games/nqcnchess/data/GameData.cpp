/*
 * Moves the settings, counters and unfinished games between memory and the key-value store, and
 * chooses the position from which the next game starts. Positions that cannot be played are
 * dropped as they are read, so what is loaded later needs no second check. `getMode` follows the
 * kind of game, which therefore has to be set before a position is loaded, cleared or timed. The
 * small writers only set values; `saveData` and `setLevelResult` flush them.
 */
#include "games/nqcnchess/data/GameData.h"

#include "engine/core/Log.h"
#include "engine/io/Store.h"
#include "games/nqcnchess/rules/PuzzleTable.h"
#include "games/nqcnchess/rules/Search.h"
#include "shared/StoredNumbers.h"

namespace nqcnchess {
namespace {

using engine::Store;

/// Tetris sets this marker too, so it does not tell that the other keys are there.
constexpr const char* kFirstRunKey = "isHavaSaveFileXml_pdk";
constexpr const char* kWinCountKey = "cnchesssadg23tw";
constexpr const char* kGameCountKey = "cnchessgset1r3g";
constexpr const char* kLevelKey = "cnchesswadg2ghh";
constexpr const char* kCharPositionKey = "cnchessdfh42trh";
constexpr const char* kOffensiveKey = "cnchesssdg34yhhj";

/// Leaves a counter or a clock room to count on.
constexpr int kLargestCount = 1'000'000'000;

}  // namespace

void GameData::Mode::read() {
    time = readEncoded(timeKey, kClockNotStarted, kClockNotStarted, kLargestCount);
    position = Store::getInstance()->getString(positionKey);
    // Only the position is dropped. `setCurrentPuzzleIndex` resets the clock that was read with it
    // once it finds the position empty.
    if (!position.empty() && !isPlayable(readPosition(position))) {
        engine::logError("the stored value {} is damaged: it is no position that can be played", positionKey);
        position.clear();
    }
}

void GameData::Mode::write() const {
    writeEncoded(timeKey, time);
    Store::getInstance()->setString(positionKey, position);
}

void GameData::readData() {
    Store* store = Store::getInstance();
    winCount_ = readEncoded(kWinCountKey, 0, 0, kLargestCount);
    gameCount_ = readEncoded(kGameCountKey, 0, 0, kLargestCount);
    level_ = readEncoded(kLevelKey, kDefaultLevel, 0, kTopLevel);
    ai_.read();
    twoPlayer_.read();
    charPosition_ = store->getString(kCharPositionKey);
    offensive_ = store->getBool(kOffensiveKey, true);

    // Runs after the reading, so that what is written out the first time is what was found or its
    // defaults.
    if (store->getInt(kFirstRunKey) == 0) {
        store->setInt(kFirstRunKey, 1);
        saveData();
    }
}

void GameData::saveData() const {
    Store* store = Store::getInstance();
    writeRecord();
    ai_.write();
    twoPlayer_.write();
    store->setString(kCharPositionKey, charPosition_);
    store->setBool(kOffensiveKey, offensive_);
    store->flush();
}

void GameData::writeRecord() const {
    writeEncoded(kWinCountKey, winCount_);
    writeEncoded(kGameCountKey, gameCount_);
    writeEncoded(kLevelKey, level_);
}

// The index is either `kNoPuzzle` or a valid place in `puzzleTable`; it is not checked here. A
// puzzle leaves both modes' unfinished games and clocks as they are.
void GameData::setCurrentPuzzleIndex(int index) {
    currentPuzzleIndex_ = index;
    puzzleTime_ = kClockNotStarted;
    if (isPuzzle()) {
        diagram_ = readPosition(puzzleTable[index].position);
    } else if (Mode& mode = getMode(); mode.position.empty()) {
        diagram_ = readPosition(kStartPosition);
        mode.time = kClockNotStarted;
    } else {
        diagram_ = readPosition(mode.position);
    }
}

// The position has to be emptied before the reload, which would otherwise bring the old game back.
// This also happens during a puzzle, and then costs the mode its unfinished game.
void GameData::clearData() {
    getMode().position.clear();
    getMode().time = kClockNotStarted;
    offensive_ = true;
    charPosition_.clear();
    setCurrentPuzzleIndex(currentPuzzleIndex_);
}

void GameData::startClock() {
    // Zero is a clock that has started. A continued game that stands at 57 seconds therefore goes
    // on from 57.
    if (getCostTime() == kClockNotStarted) setCostTime(0);
}

void GameData::setLevelResult(GAME_RESULT result) {
    gameResult_ = result;
    if (result == GAME_RESULT::Win) ++winCount_;
    ++gameCount_;
    // Not the clock or the colour: they belong to the game that has ended.
    writeRecord();
    Store::getInstance()->flush();
}

}  // namespace nqcnchess
