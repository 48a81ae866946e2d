// The board with its planes and its die, and the running of a game on it: it hands the turn from player to player,
// answers each roll, and flies a chosen plane along the route that the rules give. `exit` pauses all of it.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/Singleton.h"
#include "games/nqludo/rules/Referee.h"
#include "games/nqludo/screens/Player.h"
#include "games/nqludo/screens/RandomDice.h"

namespace nqludo {

class GameBoard : public engine::Node, public engine::Singleton<GameBoard> {
public:
    bool init() override;

    /// A new game with the same seats and options.
    void restartGame();
    bool isUnderWay() const { return gameState_ == GameState::Playing; }
    /// The game as it is to be saved. A move that is under way counts as made, turn and all, unless it would win.
    GameStates getSnapShot() const;

    // For the players
    void shakeDice() { dice_->randomADiceNumber(); }
    int getCurrentDiceNumber() const { return dice_->getDiceNumber(); }
    /// Moves one of the current player's planes by the die's number.
    void moveAirPlaneOfPlayer(AirPlane& plane);

private:
    void initMapData();
    void initPlayersData();
    void initPlaneData();
    void clearGameBoard();
    void changeGameState(GameState state);

    // A turn
    void startGameMainLoop();
    void controlPlayerState();
    void letPlayerDoGame();
    void currentPlayerPlayDone() { currentPlayer().setPlayerState(PlayerState::Done); }
    void moveToNextPlayer();
    void diceOverHandler();
    bool isCanContinueShakeDice() const { return getCurrentDiceNumber() == kSix; }

    // A move
    engine::Action flightAlong(const FlyRoute& route, engine::Vec2 from) const;
    /// Shows what the rules worked out when the move began.
    void planeFlyEndHandler(AirPlane& plane, const MoveOutcome& move);
    void putPlaneUp(AirPlane& plane) { plane.setZOrder(++topZOrder_); }
    void planeReachTargetHandler(AirPlane& plane);
    void overlayPlaneHandler(AirPlane& plane);
    std::vector<AirPlane*> getSamePlanesAtSamePos(const AirPlane& plane) const;
    void hitOtherPlaneHandler(const std::vector<PlaneId>& hits);
    void gameOverHandler();

    Player& currentPlayer() const { return *players_[currentPlayerIndex_]; }
    std::size_t indexOf(GAME_COLOR color) const;
    const Player::Planes& planesOf(GAME_COLOR color) const;
    engine::Vec2 hangarPosition(const AirPlane& plane) const { return cellPositions_.at(plane.getAirportNumber()); }
    /// What the planes themselves say, which in the middle of a move is only half of it.
    GameStates describe() const;

    engine::Sprite* boardSprite_ = nullptr;
    engine::Sprite* currentIndicator_ = nullptr;
    RandomDice* dice_ = nullptr;
    std::map<int, engine::Vec2> cellPositions_;
    int topZOrder_ = 0;

    GameState gameState_ = GameState::Playing;
    std::vector<engine::Ref<Player>> players_;  ///< In seat order.
    std::size_t currentPlayerIndex_ = 0;
    std::optional<GameStates> snapshotOfMove_;  ///< While a plane flies.
};

}  // namespace nqludo
