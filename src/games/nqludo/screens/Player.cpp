/*
 * Takes one seat through its turn. The board tells it that the turn has begun, and later what kind
 * of number was rolled; it answers by rolling, by ending the turn or by choosing a plane. A person
 * chooses by tapping a selectable plane, the computer through `ComputerChoice`, and both end in
 * the board's `moveAirPlaneOfPlayer`.
 */
#include "games/nqludo/screens/Player.h"

#include "games/nqludo/screens/GameBoard.h"
#include "games/nqludo/screens/Resources.h"
#include "games/nqludo/screens/Toast.h"
#include "shared/NqSoundEngine.h"
#include "shared/Texts.h"

namespace nqludo {
namespace {

constexpr float kComputerRollDelay = 0.8f;

}  // namespace

bool Player::init() {
    initData();
    return true;
}

void Player::initData() {
    for (int number = 0; number < kPlanesPerSeat; ++number) {
        planes_[number] = engine::create<AirPlane>(PlaneId{playerColor_, number},
                                                   [this](AirPlane& plane) { selectPlaneHandler(plane); });
    }
}

void Player::noticePlayerDoGame() {
    playerState_ = PlayerState::Acting;
    if (isAI_) scheduleOnce("shakeDice", kComputerRollDelay, [this] { board_.shakeDice(); });
}

// Only planes already on their route can use this roll. With none there, the turn is marked done
// at once, so that the game does not wait for a choice nobody can make.
void Player::noticePlayerMovePlane() {
    const std::vector<AirPlane*> movable = getCanMovePlanes();
    if (movable.empty()) {
        playerState_ = PlayerState::Done;
        Toast::showToast(localText("cannot_fly"));
        NqSoundEngine::playGameEffect(kAlertSound);
    } else if (isAI_) {
        moveAPlaneByAI(computerChoice().chooseFlyPlaneByComputer());
    } else {
        makePlanesSelectable(movable);
    }
}

// Planes not yet launched may go as well, so the `isOnRoute` filter is not applied here.
void Player::noticePlayerLaunchOrMovePlane() {
    if (isAI_) {
        moveAPlaneByAI(computerChoice().chooseLaunchOrFlyPlaneByComputer());
    } else {
        setPlanesSelectState(true);
    }
}

bool Player::isTimeRunning() const {
    return board_.isOnStage();
}

std::vector<AirPlane*> Player::getCanMovePlanes() const {
    std::vector<AirPlane*> movable;
    for (AirPlane* plane : planes_) {
        if (plane->getState().isOnRoute()) movable.push_back(plane);
    }
    return movable;
}

void Player::makePlanesSelectable(const std::vector<AirPlane*>& planes) {
    for (AirPlane* plane : planes) plane->setSelectEnable(true);
}

void Player::setPlanesSelectState(bool isSelectable) {
    for (AirPlane* plane : planes_) plane->setSelectEnable(isSelectable);
}

// Selection is switched off for all the seat's planes before the move starts, so that a second tap
// cannot spend the same roll twice.
void Player::selectPlaneHandler(AirPlane& plane) {
    setPlanesSelectState(false);
    board_.moveAirPlaneOfPlayer(plane);
}

// Built afresh for each choice from the board's snapshot, this seat's colour and the number just
// rolled.
ComputerChoice Player::computerChoice() const {
    return {board_.getSnapShot(), playerColor_, board_.getCurrentDiceNumber()};
}

// Tests whether there is a choice, not its value: plane 0 is moved like the others, and an empty
// choice moves nothing.
void Player::moveAPlaneByAI(ComputerChoice::Plane number) {
    if (number) board_.moveAirPlaneOfPlayer(*planes_[*number]);
}

}  // namespace nqludo
