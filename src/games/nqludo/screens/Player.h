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

    Player(GameBoard& board, GAME_COLOR color, bool isAI) : board_(board), color_(color), isAI_(isAI) {}

    bool init() override;

    bool getIsAI() const { return isAI_; }
    GAME_COLOR getPlayerColor() const { return color_; }
    PlayerState getPlayerState() const { return state_; }
    void setPlayerState(PlayerState state) { state_ = state; }
    const Planes& getPlanOfPlayer() const { return planes_; }
    bool isAllPlaneReachTarget() const;

    /// Its turn begins. The computer rolls by itself after a moment.
    void noticePlayerDoGame();
    /// The roll is no launch number.
    void noticePlayerMovePlane();
    void noticePlayerLaunchOrMovePlane();

private:
    /// The computer's roll waits while the board is paused.
    bool isTimeRunning() const override;

    std::vector<AirPlane*> getCanMovePlanes() const;
    void setPlanesSelectState(bool isSelectable);
    void selectPlaneHandler(AirPlane& plane);
    ComputerChoice computerChoice() const;
    void moveAPlaneByAI(ComputerChoice::Plane number);

    GameBoard& board_;
    GAME_COLOR color_;
    bool isAI_;
    PlayerState state_ = PlayerState::Waiting;
    Planes planes_;
};

}  // namespace nqludo
