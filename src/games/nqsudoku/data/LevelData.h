// The level that is being played: its board and answer key, score, clock and errors. Givens and entered digits are
// alike here, and notes are the board view's alone.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "games/nqsudoku/data/LevelDataHandler.h"
#include "games/nqsudoku/rules/Grid.h"
#include "games/nqsudoku/rules/Modes.h"

namespace nqsudoku {

class LevelData : public engine::Singleton<LevelData> {
public:
    /// Starts a puzzle from its givens.
    void setLevel(GAME_MODE mode, int level);
    /// Starts the puzzle that the records name for the mode.
    void setCurrentLevelOf(GAME_MODE mode);
    /// Puts the mode's saved game over the level that was just set.
    void loadUserSudokuData();
    void saveCurrentLevelData() const;
    /// Ends the level: a win gets its bonus and is recorded, and either way the mode moves on to another puzzle.
    void setCurrentLevelResult(bool win);
    bool isCurrentLevelWin() const { return state_ == State::Won; }
    bool isOver() const { return state_ != State::Playing; }

    /// Only the answer key counts, whatever else is on the board.
    bool isRighAnswer(Cell cell, int digit) const { return digitOf(solution_[cell.index()]) == digit; }
    /// 0 for an empty cell.
    int getNumberByPos(Cell cell) const { return digitOf(board_[cell.index()]); }
    /// A filled cell keeps its digit.
    void setNumberOnPos(Cell cell, int digit);

    GAME_MODE getLevelMode() const { return levelMode_; }
    int getScore() const { return score_; }
    void addScoreByNumber(int digit);
    int getErrorTimes() const { return errorTimes_; }
    void addErroTimes(int count) { errorTimes_ += count; }
    /// In seconds.
    int getCostTime() const { return costTime_; }
    void setCostTime(int seconds) { costTime_ = seconds; }
    GAME_INPUT_MODE getInputMode() const { return inputMode_; }
    void setInputMode(GAME_INPUT_MODE mode) { inputMode_ = mode; }

    /// Handlers are not owned, and are told in the order in which they came.
    void addDataHandler(LevelDataHandler* handler);
    void removeDataHandler(LevelDataHandler* handler) { std::erase(handlers_, handler); }
    void dataChagne() const;

private:
    enum class State { Playing, Won, Lost };

    GAME_MODE levelMode_ = kEasy;
    std::string board_ = std::string(kCellCount, kBlank);
    std::string solution_ = board_;
    State state_ = State::Playing;
    int score_ = 0;
    int costTime_ = 0;
    int errorTimes_ = 0;
    GAME_INPUT_MODE inputMode_ = GAME_INPUT_MODE::Pen;
    std::vector<LevelDataHandler*> handlers_;
};

}  // namespace nqsudoku
