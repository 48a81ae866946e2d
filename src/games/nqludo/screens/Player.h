// One seat and its four planes. Told the outcome of a roll, it lets a person choose a plane or has the computer choose,
// and hands the plane to the board.
#pragma once

#include <vector>

#include "games/nqludo/rules/ComputerChoice.h"
#include "games/nqludo/screens/AirPlane.h"

namespace nqludo {

class GameBoard;

class Player : public engine::Object {
public:
    using Planes = std::array<engine::Ref<AirPlane>, kPlanesPerSeat>;

    Player(GameBoard& board, GAME_COLOR color, bool isAI) : board_(board), playerColor_(color), isAI_(isAI) {}

    bool init() override;

    bool getIsAI() const { return isAI_; }
    GAME_COLOR getPlayerColor() const { return playerColor_; }
    PlayerState getPlayerState() const { return playerState_; }
    void setPlayerState(PlayerState state) { playerState_ = state; }
    const Planes& getPlanOfPlayer() const { return planes_; }

    /// Its turn begins. The computer rolls by itself after a moment.
    void noticePlayerDoGame();
    /// The roll is no launch number.
    void noticePlayerMovePlane();
    void noticePlayerLaunchOrMovePlane();

private:
    void initData();
    /// The computer's roll waits while the board is paused.
    bool isTimeRunning() const override;

    std::vector<AirPlane*> getCanMovePlanes() const;
    static void makePlanesSelectable(const std::vector<AirPlane*>& planes);
    void setPlanesSelectState(bool isSelectable);
    void selectPlaneHandler(AirPlane& plane);
    ComputerChoice computerChoice() const;
    void moveAPlaneByAI(ComputerChoice::Plane number);

    GameBoard& board_;
    GAME_COLOR playerColor_;
    bool isAI_;
    PlayerState playerState_ = PlayerState::Waiting;
    Planes planes_;
};

}  // namespace nqludo
