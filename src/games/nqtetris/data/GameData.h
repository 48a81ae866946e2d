// The record: the options, the best scores, the ranking and the game in progress. It is loaded on first use, and
// nothing is stored until one of the save operations is called.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "games/nqtetris/data/SavedGame.h"
#include "shared/Observers.h"

namespace nqtetris {

struct RankItem {
    std::string name;
    int score = 0;
};

class GameData : public engine::Singleton<GameData> {
public:
    GameData() { readData(); }

    /// Stores all but the ranking.
    void saveData() const;
    /// Stores the game in progress.
    void saveCurrentLeveData() const;

    // Options
    bool getIsUseGuesture() const { return isUseGuesture_; }
    void setIsUseGuesture(bool on) { isUseGuesture_ = on; }
    /// Whether the landing preview is drawn.
    bool getIsUsePredict() const { return isUsePredict_; }
    void setIsUsePredict(bool on) { isUsePredict_ = on; }

    // The game in progress
    GAME_MODE getGameMode() const { return game_.mode; }
    void setGameMode(GAME_MODE mode) { game_.mode = mode; }
    int getPlayerLevel() const { return game_.progress.level; }
    int getLevelScore() const { return game_.progress.score; }
    int getLevelRemoveRowCount() const { return game_.progress.clearedRows; }
    /// The locked cells as they were at the last pause.
    const ColorGrid& getBoard() const { return game_.board; }
    void setBoard(const ColorGrid& board) { game_.board = board; }
    /// Whether there is a game to continue.
    bool isHasLevelData() const { return game_.hasCells(); }

    /// Starts afresh in the same mode.
    void resetLevelData();
    void addATetrisBlockHandler();
    void cleanUpRowsHandler(int rows);

    // Finished games. These need a mode to have been chosen.
    int getBestScore() const { return bestScores_.at(static_cast<int>(game_.mode)); }
    void insertRankItem(std::string name, int score);
    /// Stores the best score and the ranking, and that no game is left to continue, all in one flush. The listeners are
    /// not told, so the screen keeps the final figures until a new game starts.
    void gameOverHandler();

    void addAListener(NqDataChangeListener* listener) { listeners_.add(listener); }
    void removeAListener(const NqDataChangeListener* listener) { listeners_.remove(listener); }

private:
    void readData();
    void readPlayerRankData();
    /// Flushing is the caller's.
    void savePlayerRankData() const;
    void dataChanged() const { listeners_.notify(); }

    bool isUseGuesture_ = true;
    bool isUsePredict_ = true;
    bool isNeedHelp_ = true;
    std::array<int, kModeCount> bestScores_{};
    SavedGame game_;
    std::vector<RankItem> ranking_;  ///< The highest score first.
    DataObservers listeners_;
};

}  // namespace nqtetris
