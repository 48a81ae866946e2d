/*
 * Places a seat's picture at the board's edge and prepares its medal and step count out of sight,
 * until `completeGame` fills them in and shows them.
 */
#include "games/nqhalma/screens/Player.h"

#include <fmt/core.h>

#include "games/nqhalma/screens/Resources.h"
#include "shared/Layout.h"
#include "shared/Texts.h"

using namespace engine;

namespace nqhalma {
namespace {

// As fractions of the board.
constexpr Vec2 kSeatPlaces[kSeatCount] = {{0.65f, 0.06f}, {0.88f, 0.17f}, {0.88f, 0.84f},
                                          {0.33f, 0.94f}, {0.12f, 0.84f}, {0.12f, 0.17f}};
// Across from the seat's picture: seat 0 sits at the bottom, at 0.06, and its medal lies at the
// top, at 0.88.
constexpr Vec2 kMedalPlaces[kSeatCount] = {{0.5f, 0.88f}, {0.17f, 0.7f},  {0.17f, 0.37f},
                                           {0.5f, 0.19f}, {0.83f, 0.37f}, {0.83f, 0.7f}};

constexpr TextStyle kStepsStyle{.font = kFont, .size = 38, .color = {231, 67, 132}, .outline = {kWhite, 4}};

}  // namespace

Player::Player(int seat, PlayerType type, Size boardSize) {
    setPosition(boardSize.at(kSeatPlaces[seat]));
    addChild(localSprite(seatFrame(seat, type)));

    doneNode_ = addChild(create<Node>());
    // The node is a child of the seat, so the seat's own position is taken off. For seat 0 that
    // leaves -0.15 of the board's width and 0.82 of its height.
    doneNode_->setPosition(boardSize.at(kMedalPlaces[seat]) - getPosition());
    medal_ = doneNode_->addChild(sprite("icon_win_1.png"));
    steps_ = doneNode_->addChild(anchored(label(formatText("player_step", 0), kStepsStyle), {0.5f, 1}));
    steps_->setPosition(medal_->getContentSize().at({0, -0.25f}));
    resetPlayer();
}

void Player::completeGame(int order, int step) {
    medal_->setFrame(localImage(fmt::format("icon_win_{}.png", order)));
    steps_->setText(formatText("player_step", step));
    doneNode_->setVisible(true);
}

}  // namespace nqhalma
