// The settings, clocks and counters of Chinese chess, and the position from which the next game starts.
#pragma once

#include <string>

#include "engine/core/Singleton.h"
#include "games/nqcnchess/rules/Diagram.h"

namespace nqcnchess {

/// For the side at the bottom of the board.
enum class GAME_RESULT { Win, Lose, Draw };

class GameData : public engine::Singleton<GameData> {
public:
    static constexpr int kNoPuzzle = -1;
    static constexpr int kClockNotStarted = -1;

    GameData() { readData(); }

    void saveData() const;

    // The kind of game

    bool getgetVSAI() const { return vsAI_; }
    void setgetVSAI(bool vsAI) { vsAI_ = vsAI; }
    int getLevel() const { return level_; }
    void setLevel(int level) { level_ = level; }
    /// Whether the human plays red.
    bool getgetOffensive() const { return offensive_; }
    void setgetOffensive(bool offensive) { offensive_ = offensive; }

    // The position to play

    /// Loads a puzzle; or with none, the mode's unfinished game or else the start position.
    void setCurrentPuzzleIndex(int index);
    bool isPuzzle() const { return currentPuzzleIndex_ != kNoPuzzle; }
    bool isGameUnfinished(bool twoPlayer) const { return !(twoPlayer ? twoPlayer_ : ai_).position.empty(); }
    /// Forgets the mode's game, and loads the same puzzle or the start position.
    void clearData();
    const Diagram& getDiagram() const { return diagram_; }

    // The clock of this kind of game, in seconds

    int getCostTime() const { return isPuzzle() ? puzzleTime_ : (vsAI_ ? ai_ : twoPlayer_).time; }
    void setCostTime(int seconds) { (isPuzzle() ? puzzleTime_ : getMode().time) = seconds; }
    /// Unless it runs already.
    void startClock();

    // Results

    /// Counts a finished game, and stores the counters.
    void setLevelResult(GAME_RESULT result);
    GAME_RESULT getGAmeResult() const { return gameResult_; }
    int getWinCount() const { return winCount_; }
    int getGameCount() const { return gameCount_; }

private:
    static constexpr int kDefaultLevel = 3;

    /// What is kept of the game against the computer, and of the game between two players.
    struct Mode {
        const char* positionKey;
        const char* timeKey;
        std::string position;  ///< Empty when there is none to continue.
        int time = kClockNotStarted;

        void read();
        void write() const;
    };

    void readData();
    void writeRecord() const;
    Mode& getMode() { return vsAI_ ? ai_ : twoPlayer_; }

    Mode ai_{"cnchessasdgr24yhrej", "cnchessfhrthw353yh"};
    Mode twoPlayer_{"cnchesssdg3tehetj", "cnchesssdg2gre35y"};
    int puzzleTime_ = kClockNotStarted;
    bool vsAI_ = false;
    int level_ = kDefaultLevel;
    bool offensive_ = true;
    int currentPuzzleIndex_ = kNoPuzzle;
    Diagram diagram_ = readPosition(kStartPosition);
    std::string charPosition_;  ///< Has no effect on play; it is only carried through the store.
    GAME_RESULT gameResult_ = GAME_RESULT::Win;
    int winCount_ = 0;
    int gameCount_ = 0;
};

}  // namespace nqcnchess
