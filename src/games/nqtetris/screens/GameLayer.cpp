/*
 * Builds the play screen and stands between the player, the board and the record. Button callbacks
 * go straight to the board, while figures come back from the record: `updateGameInfo` rewrites the
 * three labels and has the board take its pace from the level. The layer listens to the record
 * from `onEnter` to `onExit`. Pausing and keeping a game look at the board's state first, because
 * a lost game may be neither paused nor saved.
 */
#include "games/nqtetris/screens/GameLayer.h"

#include <functional>

#include "games/nqtetris/data/GameData.h"
#include "games/nqtetris/screens/PauseLayer.h"
#include "games/nqtetris/screens/Resources.h"
#include "promo/NqBtnAdNode.h"
#include "shared/Buttons.h"
#include "shared/KeyBackListener.h"
#include "shared/Layout.h"
#include "shell/PlatformHandler.h"

using namespace engine;

namespace nqtetris {
namespace {

constexpr const char* kMusic = "res/tetris/sound/bgm_game.mp3";
constexpr ButtonStyle kPauseButton{.normal = "btn_pause_nor.png", .pressed = "btn_pause_down.png"};
constexpr TextStyle kFigureStyle{.font = kFont, .size = 40, .color = {255, 247, 197}};
constexpr float kNextBlockScale = 0.8f;

}  // namespace

bool GameLayer::init() {
    NqSoundEngine::playBGM(kMusic, true);

    addChild(anchored(sprite(kBackgroundImage), {0, 0}));
    board_ = addChild(create<GameBoard>([this](TetrisBlock* block) { setNextBlock(block); }));
    // Puts the spare height below the board, where the controls go: a board 1000 high in a window
    // 1280 high starts at y = 280.
    board_->setPosition({0, kWindowSize.height - board_->getContentSize().height});

    addNextPanel();
    levelLabel_ = addFigurePanel("str_level.png", {0.84f, 0.45f});
    lineLabel_ = addFigurePanel("str_line.png", {0.84f, 0.3f});
    addButton(this, kPauseButton, {0.88f, 0.95f}, [this] { onPause(); });

    addControl("icon_left.png", 0.15f, [this] { board_->moveCurrentBlockToLeft(); });
    addControl("icon_right.png", 0.4f, [this] { board_->moveCurrentBlockToRight(); });
    addControl("icon_rotate.png", 0.65f, [this] { board_->transformCurrentBlock(); });
    // A held drop must not repeat, or it would send the following pieces down as well.
    addControl("icon_down.png", 0.9f, [this] { board_->moveCurrentBlockDown(); })->setIsLongPressActive(false);
    addButtonAd(this, {0.84f, 0.18f});

    const auto pause = [this] { onPause(); };
    routeBackKey(this, pause, PopupOrder::LastOpened);
    return true;
}

void GameLayer::addNextPanel() {
    auto* panel = place(this, sprite("next_block_bg.png"), {0.84f, 0.7f});
    place(panel, localSprite("str_score.png"), {0.5f, 0.92f});
    place(panel, sprite("score_bg_bar.png"), {0.5f, 0.77f});
    scoreLabel_ = place(panel, label("", kFigureStyle), {0.5f, 0.77f});
    place(panel, localSprite("str_next.png"), {0.5f, 0.6f});
    // Kept in the layer's coordinates, because the next piece becomes a child of the layer and not
    // of the panel.
    nextBlockCenter_ = panel->getPosition() + panel->getContentSize().at({0, -0.2f});
}

Label* GameLayer::addFigurePanel(std::string_view title, Vec2 at) {
    auto* panel = place(this, sprite("level_score.png"), at);
    place(panel, localSprite(title), {0.27f, 0.81f});
    return place(panel, label("", kFigureStyle), {0.5f, 0.4f});
}

LongPressButton* GameLayer::addControl(std::string_view icon, float across, std::function<void()> command) {
    auto* button =
        create<LongPressButton>(sprite("btn_green_nor.png"), sprite("btn_green_down.png"), std::move(command));
    place(button, sprite(icon));
    return place(this, button, {across, 0.075f});
}

void GameLayer::onEnter() {
    GameData::getInstance()->addAListener(this);
}

void GameLayer::onExit() {
    GameData::getInstance()->removeAListener(this);
}

void GameLayer::startGame() {
    updateGameInfo();
    board_->startGame();
}

// Acts only on a paused board, so that closing a dialog cannot put an ending or finished game back
// into play.
void GameLayer::resumeGame() {
    if (board_->getGameState() == GAME_STATE::Paused) board_->resumeGame();
}

// The record is reset before `startGame`, which reads the level from it for the labels and the
// board's pace.
void GameLayer::restartGame() {
    NqSoundEngine::playBGM(kMusic, true);
    GameData::getInstance()->resetLevelData();
    board_->resetGameBoard();
    startGame();
}

void GameLayer::updateGameInfo() {
    const GameData& record = *GameData::getInstance();
    levelLabel_->setText(std::to_string(record.getPlayerLevel()));
    scoreLabel_->setText(std::to_string(record.getLevelScore()));
    lineLabel_->setText(std::to_string(record.getLevelRemoveRowCount()));
    board_->updateBoardData();
}

void GameLayer::setNextBlock(TetrisBlock* block) {
    const Piece& piece = block->getPiece();
    const Vec2 extent = SingleBlock::getOffset({piece.getXBlockCount(), piece.getYBlockCount()});
    block->setScale(kNextBlockScale);
    // A piece is placed by its lower left corner, so it moves back by half its scaled extent to be
    // centred. An extent of 120 by 80 at scale 0.8 gives a shift of 48 and 32.
    block->setPosition(nextBlockCenter_ - extent * (kNextBlockScale / 2));
    addChild(block);
}

void GameLayer::keepGame() {
    // A game that is being lost is over, and goes into the ranking as the ending would take it.
    board_->skipEnding();
    // `skipEnding` has turned Ending into Over, which still counts as lost, so such a game leaves
    // here unsaved.
    if (isLost()) return;
    board_->pauseGame();
    GameData::getInstance()->saveData();
}

void GameLayer::onPause() {
    if (isLost()) return;
    playClick();
    // A second press, or the back key, must not stack another dialog on the first.
    if (board_->getGameState() == GAME_STATE::Paused) return;
    openDialog<PauseLayer>();
    board_->pauseGame();
    PlatformHandler::showInterstitial();
}

bool GameLayer::isLost() const {
    // A game that is lost must not be saved as one to continue.
    const GAME_STATE state = board_->getGameState();
    return state == GAME_STATE::Ending || state == GAME_STATE::Over;
}

}  // namespace nqtetris
