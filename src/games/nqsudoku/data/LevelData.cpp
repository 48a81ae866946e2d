/*
 * Holds the running game in memory and exchanges it with the records in `GameData`. `setLevel` has
 * to come before `loadUserSudokuData`, which looks up the mode chosen there and lays the saved
 * board over the givens. The setters tell nobody: handlers hear of a change when `dataChagne` is
 * called.
 */
#include "games/nqsudoku/data/LevelData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "games/nqsudoku/data/GameData.h"
#include "games/nqsudoku/rules/Puzzles.h"
#include "games/nqsudoku/rules/Scoring.h"
#include "games/nqsudoku/rules/Solver.h"

namespace nqsudoku {

void LevelData::setLevel(GAME_MODE mode, int level) {
    levelMode_ = mode;
    board_ = puzzels[mode][level];
    solution_ = solutionOf(board_);
    state_ = State::Playing;
    score_ = costTime_ = errorTimes_ = 0;
    inputMode_ = GAME_INPUT_MODE::Pen;
}

void LevelData::setCurrentLevelOf(GAME_MODE mode) {
    setLevel(mode, GameData::getInstance()->getLevelByMode(mode));
}

void LevelData::loadUserSudokuData() {
    const SavedGame& saved = GameData::getInstance()->getUserSudokuDataByMode(levelMode_);
    // Without a saved board, the givens that `setLevel` put here stay.
    if (!saved.board.empty()) board_ = saved.board;
    costTime_ = saved.time;
    errorTimes_ = saved.errors;
    score_ = saved.score;
    engine::logDebug("读取时间:{}", costTime_);
}

void LevelData::saveCurrentLevelData() const {
    GameData::getInstance()->saveUserSudokyData(levelMode_, {board_, costTime_, errorTimes_, score_});
}

void LevelData::setCurrentLevelResult(bool win) {
    state_ = win ? State::Won : State::Lost;

    GameData& records = *GameData::getInstance();
    if (win) {
        // A win with two errors adds (5 - 2) * 20 = 60 points.
        score_ += bonusForWin(errorTimes_);
        // The win has to be recorded first, because the clearing below replaces the mode's current
        // puzzle by its next one and stores the records.
        records.completeModeLevel(levelMode_, score_, costTime_, board_);
    } else {
        records.loseLevel();
    }
    records.clearUserSudokuDataByMode(levelMode_);
}

void LevelData::setNumberOnPos(Cell cell, int digit) {
    if (board_[cell.index()] == kBlank) board_[cell.index()] = symbolOf(digit);
}

void LevelData::addScoreByNumber(int digit) {
    // A 7 entered at 95 seconds earns 7 * (20 - 3) = 119 points.
    score_ += scoreForDigit(digit, costTime_);
}

void LevelData::addDataHandler(LevelDataHandler* handler) {
    if (std::find(handlers_.begin(), handlers_.end(), handler) == handlers_.end()) handlers_.push_back(handler);
}

void LevelData::dataChagne() const {
    for (LevelDataHandler* handler : handlers_) handler->levelDataChangeHandler();
}

}  // namespace nqsudoku
