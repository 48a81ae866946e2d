/*
 * Runs a game on screen. A repeating timer looks at the current player's state and starts a turn
 * or passes it on; the dice then calls back, the player picks a plane, and moveAirPlaneOfPlayer()
 * lets the referee decide the outcome before the flight is shown. Landing applies that outcome to
 * the planes and marks the player done, which the timer picks up. The players and their planes
 * hold the live game, and describe() turns them into plain values for the rules and for saving.
 */
#include "games/nqludo/screens/GameBoard.h"

#include "engine/Stage.h"
#include "engine/scene/Actions.h"
#include "games/nqludo/data/GameData.h"
#include "games/nqludo/screens/GameOverLayer.h"
#include "games/nqludo/screens/Resources.h"
#include "games/nqludo/screens/Toast.h"
#include "shared/Layout.h"
#include "shared/NqSoundEngine.h"
#include "shared/NqTools.h"
#include "shared/Texts.h"
#include "shell/GameLogic.h"

using namespace engine;
using namespace engine::actions;

namespace nqludo {
namespace {

constexpr float kLoopSeconds = 0.1f;
constexpr float kStepSeconds = 0.3f;
constexpr float kRestSeconds = 0.1f;
constexpr float kSpreadSeconds = 0.1f;
constexpr float kReturnSeconds = 0.3f;

// One place for each plane of a colour, since a stack holds planes of one colour only.
constexpr Vec2 kStackOffsets[kPlanesPerSeat] = {{-5, 5}, {5, -5}, {5, 5}, {-5, -5}};

}  // namespace

// The order matters: planes are placed by the cell positions and belong to the players, and the
// timer needs a current player.
bool GameBoard::init() {
    boardSprite_ = addChild(sprite("game_grid.png"));
    const auto addBelowBoard = [this](auto* node, float x) {
        node->setPosition(boardSprite_->getContentSize().at({x, -0.6f}));
        return addChild(node);
    };
    addBelowBoard(anchored(localSprite("str_current.png"), {0, 0.5f}), -0.47f);
    currentIndicator_ = addBelowBoard(create<Sprite>(), -0.22f);
    dice_ = addBelowBoard(create<RandomDice>([this] { diceOverHandler(); }), 0);

    initMapData();
    initPlayersData();
    initPlaneData();
    startGameMainLoop();
    return true;
}

void GameBoard::restartGame() {
    // Leaving Playing keeps the loop from starting a turn while the players are replaced. The new
    // ones are read from GameData, so that must already hold the game to start from.
    changeGameState(GameState::Resetting);
    clearGameBoard();
    initPlayersData();
    initPlaneData();
    changeGameState(GameState::Playing);
}

GameStates GameBoard::getSnapShot() const {
    // During a flight the planes on the board are only half updated, so the outcome worked out at
    // its start is used. After it, a player who is done has used up the roll, and the change of
    // turn is added here because the loop may not have made it yet.
    if (snapshotOfMove_) return *snapshotOfMove_;
    const bool isRollSpent = currentPlayer().getPlayerState() == PlayerState::Done;
    return isRollSpent ? afterRoll(describe(), getCurrentDiceNumber()) : describe();
}

void GameBoard::initMapData() {
    for (const auto& [cellId, point] : cellPoints()) {
        cellPositions_[cellId] = boardSprite_->getContentSize().at({point.x, point.y});
    }
}

void GameBoard::initPlayersData() {
    const GameData* data = GameData::getInstance();
    for (const GAME_COLOR seat : kColors) {
        const PlayerType type = data->getPlayerTypeOnBoard(seat);
        // Empty seats get no player, so a place in players_ is not a seat number: with only red
        // and blue playing, blue is seat 3 but index 1. Use indexOf() to get from one to the
        // other.
        if (type != PlayerType::None) players_.emplace_back(create<Player>(*this, seat, type == PlayerType::Computer));
        if (seat == data->getGamePlayerIndex() && !players_.empty()) currentPlayerIndex_ = players_.size() - 1;
    }
}

void GameBoard::initPlaneData() {
    for (const Player* player : players_) {
        for (AirPlane* plane : player->getPlanOfPlayer()) {
            const auto [color, number] = plane->getId();
            const PlaneState saved = GameData::getInstance()->getPlaneStateOfPlayer(color, number);
            boardSprite_->addChild(plane)->setPosition(hangarPosition(*plane));
            if (saved.reached) plane->reachTarget();
            if (!saved.isOnRoute()) continue;

            const CellData cell = MapData::getInstance()->getCellDataAtIndex(color, saved.routeIndex);
            plane->setPosition(cellPositions_.at(cell.cellId));
            plane->moveToTargetInRoute(saved.routeIndex);
            // The position and route index must be set first, as stacking compares indexes and
            // spreads the planes around this one. Planes not yet restored still have the hangar's
            // index and do not match; they join the stack when their own turn in the loop comes.
            overlayPlaneHandler(*plane);
        }
    }
}

void GameBoard::clearGameBoard() {
    boardSprite_->removeAllChildren();
    players_.clear();
    // initPlayersData() does not set the index in every case, so it must not keep a value from the
    // old list.
    currentPlayerIndex_ = 0;
}

void GameBoard::changeGameState(GameState state) {
    gameState_ = state;
    if (state == GameState::Over) gameOverHandler();
}

void GameBoard::startGameMainLoop() {
    schedule("gameLoop", kLoopSeconds, [this](float) { controlPlayerState(); });
}

void GameBoard::controlPlayerState() {
    const PlayerState state = currentPlayer().getPlayerState();
    // An acting player is waited for: the dice, the choice and the flight report back by
    // themselves. A waiting player is started, and so is one who is done but may roll again.
    if (gameState_ != GameState::Playing || state == PlayerState::Acting) return;
    if (state == PlayerState::Done && !isCanContinueShakeDice()) {
        moveToNextPlayer();
    } else {
        letPlayerDoGame();
    }
}

void GameBoard::letPlayerDoGame() {
    Player& player = currentPlayer();
    dice_->setCanClick(!player.getIsAI());
    dice_->setUserColor(player.getPlayerColor());
    player.noticePlayerDoGame();
    currentIndicator_->setFrame(planeFrame(player.getPlayerColor()));
}

void GameBoard::moveToNextPlayer() {
    currentPlayer().setPlayerState(PlayerState::Waiting);
    // The old player is set to waiting first, because currentPlayer() follows this index. The next
    // one is found by the same rule that the snapshot uses, so a saved game and the running one
    // agree on whose turn it is. The next tick starts that player.
    currentPlayerIndex_ = indexOf(currentSeat(afterRoll(describe(), getCurrentDiceNumber())));
}

void GameBoard::diceOverHandler() {
    if (isCanContinueShakeDice()) Toast::showToast(localText("dice_once_more"));
    if (isCanLaunchPlane(GameData::getInstance()->getFlyNumber(), getCurrentDiceNumber())) {
        currentPlayer().noticePlayerLaunchOrMovePlane();
    } else {
        currentPlayer().noticePlayerMovePlane();
    }
}

// Decides the whole move first and then shows it. The plane gets its new route index at once, but
// hits and arrival are applied only on landing, so describe() does not give a whole game in
// between; snapshotOfMove_ stands in for it until then.
void GameBoard::moveAirPlaneOfPlayer(AirPlane& plane) {
    const GameStates before = describe();
    const MoveOutcome move = outcomeOf(before, plane.getId(), getCurrentDiceNumber());
    // A game that has been won could not be continued.
    snapshotOfMove_ = move.wins ? before : move.after;

    if (move.route.routeIndex == kTakeoffIndex) NqSoundEngine::playGameEffect("res/ludo/sound/effect_launch.mp3");
    plane.moveToTargetInRoute(move.route.routeIndex);
    // The outcome is captured by value because the landing runs long after this method has
    // returned.
    const auto land = [this, &plane, move] { planeFlyEndHandler(plane, move); };
    plane.runAction(sequence({flightAlong(move.route, plane.getPosition()), call(land)}));
}

Action GameBoard::flightAlong(const FlyRoute& route, Vec2 from) const {
    std::vector<Action> steps;
    // A cell numbered one above the last is a step, and other changes sound as a jump. For green
    // moving from index 12 with a 2, the cells 12 and 13 are steps, and 17 and 29 are jumps.
    // Starting with the first cell makes that one a step, a launch included.
    int nextInLine = route.cellIds.front();
    for (const int cellId : route.cellIds) {
        const Vec2 to = cellPositions_.at(cellId);
        const char* sound = cellId == nextInLine ? "res/ludo/sound/effect_move.mp3" : "res/ludo/sound/effect_jump.mp3";
        steps.push_back(spawn({moveTo(kStepSeconds, to), rotateTo(kStepSeconds, NqTools::getRotateAngle(from, to))}));
        steps.push_back(call([sound] { NqSoundEngine::playGameEffect(sound); }));
        steps.push_back(delay(kRestSeconds));
        from = to;
        nextInLine = cellId + 1;
    }
    return sequence(std::move(steps));
}

// Brings the board up to the outcome computed at takeoff. The snapshot is dropped only once the
// planes show the result, as getSnapShot() reads them from then on. After a win the player is not
// marked done; the Over state stops the loop instead.
void GameBoard::planeFlyEndHandler(AirPlane& plane, const MoveOutcome& move) {
    putPlaneUp(plane);
    if (move.arrives) {
        planeReachTargetHandler(plane);
    } else {
        overlayPlaneHandler(plane);
        hitOtherPlaneHandler(move.hits);
    }
    snapshotOfMove_.reset();

    if (move.wins) {
        changeGameState(GameState::Over);
    } else {
        currentPlayerPlayDone();
    }
}

void GameBoard::planeReachTargetHandler(AirPlane& plane) {
    NqSoundEngine::playGameEffect("res/ludo/sound/effect_arrive.mp3");
    plane.setPosition(hangarPosition(plane));
    plane.reachTarget();
}

// Spreads planes of one colour that share a cell. The plane passed in must stand on the cell's
// centre, because the offsets are counted from its position. It goes last in the list: with one
// other plane there, that one moves by (-5, 5) and this one by (5, -5).
void GameBoard::overlayPlaneHandler(AirPlane& plane) {
    std::vector<AirPlane*> stack = getSamePlanesAtSamePos(plane);
    if (stack.empty()) return;

    stack.push_back(&plane);
    for (std::size_t i = 0; i < stack.size(); ++i) {
        stack[i]->runAction(moveTo(kSpreadSeconds, plane.getPosition() + kStackOffsets[i]));
    }
}

std::vector<AirPlane*> GameBoard::getSamePlanesAtSamePos(const AirPlane& plane) const {
    std::vector<AirPlane*> planes;
    for (AirPlane* other : planesOf(plane.getPlaneColor())) {
        // Within one colour the same index means the same cell. Waiting and arrived planes all
        // share the hangar's index, so ask only for a plane that is on its route.
        if (other != &plane && other->getRouteIndex() == plane.getRouteIndex()) planes.push_back(other);
    }
    return planes;
}

void GameBoard::hitOtherPlaneHandler(const std::vector<PlaneId>& hits) {
    if (!hits.empty()) NqSoundEngine::playGameEffect("res/ludo/sound/effect_hit.mp3");
    for (const PlaneId hit : hits) {
        AirPlane& other = *planesOf(hit.color)[hit.number];
        // The explosion takes the plane's current place, so this comes before the flight back to
        // the hangar.
        other.hitByOtherPlane();
        other.runAction(moveTo(kReturnSeconds, hangarPosition(other)));
    }
}

void GameBoard::gameOverHandler() {
    NqSoundEngine::playGameEffect("res/ludo/sound/effect_win.mp3");
    GameData::getInstance()->clearGameData();
    // The winner is still the current player, since only moveToNextPlayer() passes the turn and
    // the loop no longer calls it.
    auto* result = create<GameOverLayer>(currentPlayer().getPlayerColor());
    GameLogic::getInstance()->gameOverHandler();
    // The result keeps new touches away only: a finger already on the pause button must not pause a game that is over.
    Stage::getInstance()->cancelTouches();
    runningScene()->addChild(result);
}

std::size_t GameBoard::indexOf(GAME_COLOR color) const {
    // A colour without a player gives players_.size(), which is no valid index, so pass only
    // colours that are in play.
    return std::ranges::find(players_, color, &Player::getPlayerColor) - players_.begin();
}

const Player::Planes& GameBoard::planesOf(GAME_COLOR color) const {
    return players_[indexOf(color)]->getPlanOfPlayer();
}

GameStates GameBoard::describe() const {
    // Seats without a player keep the defaults: no role, all planes in the hangar and no turn. The
    // others are filed by colour, as the rules expect, and not by their place in players_.
    GameStates game;
    for (const Player* player : players_) {
        PlayerGameState& seat = game[player->getPlayerColor()];
        seat.playerType = player->getIsAI() ? PlayerType::Computer : PlayerType::Human;
        seat.isCurrentPlayer = player == &currentPlayer();
        std::ranges::transform(player->getPlanOfPlayer(), seat.planeStates.begin(), &AirPlane::getState);
    }
    return game;
}

}  // namespace nqludo
