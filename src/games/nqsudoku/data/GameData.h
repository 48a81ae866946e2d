// Sudoku's records: the hints left, the best time, and for each mode its next puzzle, saved game, best score, wins and
// lock. It is read from the store when it is made; what is not saved by the time it is released is lost.
#pragma once

#include <array>
#include <string>

#include "engine/core/Singleton.h"
#include "games/nqsudoku/data/ModeRecord.h"
#include "shared/Observers.h"

namespace nqsudoku {

class GameData : public engine::Singleton<GameData> {
public:
    static constexpr int kFullHints = 3;
    /// Scales the board and the spacing of the digit keys.
    static constexpr float resource_scale_rate = 1;

    GameData();

    /// Stores everything but which puzzles have been won.
    void saveNecessaryData() const;

    void addAListener(NqDataChangeListener* listener) { listeners_.add(listener); }
    void removeAListener(NqDataChangeListener* listener) { listeners_.remove(listener); }
    void dataChanged() const { listeners_.notify(); }

    // Saving and telling the listeners is the caller's.
    int getSudokuTipsToolCount() const { return hints_; }
    void setSudokuTipsToolCount(int count) { hints_ = count; }
    void reduceSudokuTipsTool(int count) { hints_ -= count; }
    /// Whether the pen is shown.
    bool getSudokuPromptActive() const { return promptActive_ != 0; }

    // These two are not stored.
    bool getInGame() const { return isInGame_; }
    void setInGame(bool isInGame) { isInGame_ = isInGame; }
    bool getPaused() const { return isPaused_; }
    void setPaused(bool isPaused) { isPaused_ = isPaused; }

    int getLevelByMode(GAME_MODE mode) const { return modes_[mode].level; }
    bool getSudokuModeUnlockState(GAME_MODE mode) const { return modes_[mode].isUnlocked; }
    int getMaxScoreByMode(GAME_MODE mode) const { return modes_[mode].maxScore; }
    /// The board of the best score: 81 digits, or empty.
    const std::string& getGreatSudukuDataByMode(GAME_MODE mode) const { return modes_[mode].bestBoard; }

    const SavedGame& getUserSudokuDataByMode(GAME_MODE mode) const { return modes_[mode].saved; }
    void saveUserSudokyData(GAME_MODE mode, SavedGame game);
    /// Erases the saved game, draws the mode's next puzzle and stores the records.
    void clearUserSudokuDataByMode(GAME_MODE mode);

    /// Records a win on the mode's current puzzle. The `clearUserSudokuDataByMode` that follows stores it.
    void completeModeLevel(GAME_MODE mode, int score, int time, const std::string& board);
    void loseLevel() { hasJustUnlocked_ = false; }
    /// After a level of `mode` has ended: the wins still needed to open the next mode, 0 if that level opened it, and
    /// -1 if there is nothing to open.
    int checkGameModeUnlock(GAME_MODE mode) const;

    /// Resets the records. The hints stay, and so does which puzzles have been won.
    void clearAllScore();

private:
    static constexpr int kNoTime = -1;

    void initAllData();
    void getNecessaryData();
    void saveSudokuModeRecord() const;
    /// Draws among the puzzles not yet won, or among all when none is left.
    void randomNewSudokuLevel(GAME_MODE mode);

    int hints_ = kFullHints;
    int currentMode_ = kEasy;
    int promptActive_ = 1;
    int bestTime_ = kNoTime;  ///< Of all modes together.
    std::array<ModeRecord, kModeCount> modes_;
    std::array<std::string, kModeCount> played_;  ///< A character for each puzzle, which tells whether it was won.

    bool isInGame_ = false;
    bool isPaused_ = false;
    bool hasJustUnlocked_ = false;
    DataObservers listeners_;
};

}  // namespace nqsudoku
