// What ludo remembers: the seats' roles, the two options and an unfinished game. The setters change memory only; the
// store is written when a game is saved or cleared. The game's scene releases it, so keep no pointer to it.
#pragma once

#include "engine/core/Singleton.h"
#include "games/nqludo/rules/PlayerGameState.h"

namespace nqludo {

class GameData : public engine::Singleton<GameData> {
public:
    GameData();

    /// True only for a game that is whole and can be played on.
    bool getHaveInCompleteGame() const { return haveInCompleteGame_; }
    void saveGameData(const GameStates& states);
    /// Forgets the unfinished game. The roles and options stay.
    void clearGameData();

    /// The unfinished game, or without one the start of a new game.
    const GameStates& getGameStates() const { return gameStates_; }
    PlayerType getPlayerTypeOnBoard(int seat) const { return gameStates_[seat].playerType; }
    void setPlayerTypeOnBoard(int seat, PlayerType type) { gameStates_[seat].playerType = type; }
    PlaneState getPlaneStateOfPlayer(int seat, int plane) const { return gameStates_[seat].planeStates[plane]; }
    /// The seat whose turn it is.
    int getGamePlayerIndex() const;

    PlaneStyle getPlaneStyle() const { return planeStyle_; }
    void setPlaneStyle(PlaneStyle style) { planeStyle_ = style; }
    FlyNumber getFlyNumber() const { return flyNumber_; }
    void setFlyNumber(FlyNumber option) { flyNumber_ = option; }

private:
    void readData();
    void readGameData();
    void saveData() const;
    void resetGame();

    PlaneStyle planeStyle_ = PlaneStyle::Airliner;
    FlyNumber flyNumber_ = FlyNumber::Odd;
    bool haveInCompleteGame_ = false;
    GameStates gameStates_;
};

}  // namespace nqludo
