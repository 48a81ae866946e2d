/*
 * Keeps the player's sudoku progress and picks the next puzzle of each mode. What is stored falls
 * into two groups with a save method each: the numbers and mode records, and a string per mode
 * that marks its played puzzles. The constructor loads both if the store says that there are
 * records; otherwise it sets the defaults and writes the first group.
 */
#include "games/nqsudoku/data/GameData.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Store.h"
#include "games/nqsudoku/rules/Puzzles.h"
#include "shared/StoredNumbers.h"

using namespace engine;

namespace nqsudoku {
namespace {

constexpr std::string_view kHasRecordsKey = "isHaveSaveFileXml_sudoku";
constexpr std::string_view kHintsKey = "sudokuoidimndhkdjsnsd";
constexpr std::string_view kCurrentModeKey = "sudoku45gfddffdou";
constexpr std::string_view kPromptActiveKey = "sudokusdg2t4ygheh";
constexpr std::string_view kBestTimeKey = "sudokusdg2twh";

constexpr char kUnplayed = '0';
constexpr char kPlayed = '1';

std::string playedKey(GAME_MODE mode) {
    return "sudoku32kishdiyhkje" + std::to_string(mode);
}

}  // namespace

GameData::GameData() {
    // Filled before either branch, because `randomNewSudokuLevel` indexes these strings. The
    // unplayed marks also stay in force for a mode whose stored string is absent or has the wrong
    // length.
    played_.fill(std::string(kPuzzlesPerMode, kUnplayed));
    if (Store::getInstance()->getBool(kHasRecordsKey)) {
        getNecessaryData();
    } else {
        initAllData();
        Store::getInstance()->setBool(kHasRecordsKey, true);
        saveNecessaryData();
    }
}

// Leaves `hints_` and the played marks alone, so after `clearAllScore` new levels are still drawn
// from the puzzles not yet played.
void GameData::initAllData() {
    bestTime_ = kNoTime;
    for (const GAME_MODE mode : kModes) {
        modes_[mode] = {.isUnlocked = mode == kEasy};
        randomNewSudokuLevel(mode);
    }
}

void GameData::getNecessaryData() {
    hints_ = readEncoded(kHintsKey, hints_, 0, kLargestStoredNumber);
    currentMode_ = readEncoded(kCurrentModeKey, currentMode_);
    promptActive_ = readEncoded(kPromptActiveKey, promptActive_);
    bestTime_ = readEncoded(kBestTimeKey, bestTime_, kNoTime, kLargestStoredNumber);

    for (const GAME_MODE mode : kModes) {
        modes_[mode] = ModeRecord::read(mode);

        const std::string played = Store::getInstance()->getString(playedKey(mode));
        if (played.size() == kPuzzlesPerMode) {
            played_[mode] = played;
        } else if (!played.empty()) {
            logError("the stored value {} is damaged: it is not {} characters long", playedKey(mode), kPuzzlesPerMode);
        }

        // Has to follow the loading of the played marks, since the draw passes over the puzzles
        // marked there.
        if (modes_[mode].level == ModeRecord::kNoLevel) randomNewSudokuLevel(mode);
    }
}

void GameData::saveNecessaryData() const {
    writeEncoded(kHintsKey, hints_);
    writeEncoded(kCurrentModeKey, currentMode_);
    writeEncoded(kPromptActiveKey, promptActive_);
    writeEncoded(kBestTimeKey, bestTime_);
    for (const GAME_MODE mode : kModes) modes_[mode].write(mode);
    Store::getInstance()->flush();
}

void GameData::saveSudokuModeRecord() const {
    for (const GAME_MODE mode : kModes) Store::getInstance()->setString(playedKey(mode), played_[mode]);
    Store::getInstance()->flush();
}

void GameData::randomNewSudokuLevel(GAME_MODE mode) {
    std::vector<int> unplayed;
    for (int level = 0; level < kPuzzlesPerMode; ++level) {
        if (played_[mode][level] == kUnplayed) {
            unplayed.push_back(level);
        } else {
            logDebug("第{}关已经玩过", level);
        }
    }
    // Once all puzzles of the mode are played, any of them may come again, so the mode is never
    // left without a level.
    modes_[mode].level = unplayed.empty() ? randomInt(0, kPuzzlesPerMode - 1)
                                          : unplayed[randomInt(0, static_cast<int>(unplayed.size()) - 1)];
}

void GameData::saveUserSudokyData(GAME_MODE mode, SavedGame game) {
    modes_[mode].saved = std::move(game);
    saveNecessaryData();
}

void GameData::clearUserSudokuDataByMode(GAME_MODE mode) {
    // Drawn first, so that the save below stores the new level together with the emptied game.
    randomNewSudokuLevel(mode);
    saveUserSudokyData(mode, {});
}

void GameData::completeModeLevel(GAME_MODE mode, int score, int time, const std::string& board) {
    ModeRecord& record = modes_[mode];
    ++record.wins;
    if (score > record.maxScore) {
        record.maxScore = score;
        record.bestBoard = board;
    }
    if (bestTime_ == kNoTime || time < bestTime_) bestTime_ = time;

    // The test for `kExpert` comes first because no mode follows it. The flag is worked out anew
    // at each win, so it holds only until the next one.
    hasJustUnlocked_ = mode != kExpert && !modes_[mode + 1].isUnlocked && record.wins >= kWinsToUnlock[mode + 1];
    if (hasJustUnlocked_) modes_[mode + 1].isUnlocked = true;

    // `record.level` must still be the puzzle just solved, so a new level may be drawn only after
    // this. The save below writes the played marks alone; the record and the best time go out with
    // the next `saveNecessaryData`.
    played_[mode][record.level] = kPlayed;
    saveSudokuModeRecord();
}

// Answers -1 if there is nothing to tell, 0 if the next mode is open and the latest win unlocked a
// mode, and otherwise the wins still missing. If 10 were needed and 7 won, it would give 3; it
// never goes below 1 while the mode is locked, so that 0 keeps its meaning.
int GameData::checkGameModeUnlock(GAME_MODE mode) const {
    if (mode == kExpert) return -1;
    if (modes_[mode + 1].isUnlocked) return hasJustUnlocked_ ? 0 : -1;
    return std::max(kWinsToUnlock[mode + 1] - modes_[mode].wins, 1);
}

void GameData::clearAllScore() {
    initAllData();
    saveNecessaryData();
    dataChanged();
}

}  // namespace nqsudoku
