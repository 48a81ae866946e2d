/*
 * Runs the game on the board. Elapsed time and swipes move the falling piece, and steps, shifts
 * and turns are tested against the well before they are made. A piece that can go no lower is
 * locked, full rows are cleared, the rest settles, and then the next piece enters or the game
 * ends. The well reports its changes to the view, while the falling piece and its shadow are nodes
 * of the board itself. Mode and level come from the shared record, and changes of state go through
 * `setGameState`.
 */
#include "games/nqtetris/screens/GameBoard.h"

#include "engine/scene/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "games/nqtetris/data/GameData.h"
#include "games/nqtetris/rules/Movement.h"
#include "games/nqtetris/screens/GameOverLayer.h"
#include "games/nqtetris/screens/LightEffectNode.h"
#include "games/nqtetris/screens/Resources.h"
#include "shared/Layout.h"
#include "shell/GameLogic.h"

using namespace engine;

namespace nqtetris {
namespace {

constexpr const char* kMoveSound = "res/tetris/sound/effect_move.wav";
constexpr const char* kDownSound = "res/tetris/sound/effect_down.mp3";
constexpr const char* kClearSound = "res/tetris/sound/effect_clear.mp3";
constexpr const char* kFailMusic = "res/tetris/sound/bgm_fail.mp3";
constexpr std::string_view kBreakParticles = "res/tetris/block_break.plist";

constexpr int kPieceZ = 1;
constexpr int kFrameZ = 2;
constexpr int kEffectZ = 4;

constexpr int kShadowTag = 65281;
constexpr int kShadowOpacity = 60;
constexpr int kOpeningRows = 3;
constexpr float kEndingSeconds = 2;
constexpr float kShakeSeconds = 0.02f;
constexpr Vec2 kShake{0, -10};

GameData& record() {
    return *GameData::getInstance();
}

}  // namespace

bool GameBoard::init() {
    setContentSize(addChild(anchored(sprite(kWellImage), {0, 0}))->getContentSize());
    addChild(anchored(sprite(kWellFrameImage), {0, 0}), kFrameZ);
    wellView_ = addChild(create<WellView>());
    // The view is made first and tied to the well before any cell is added, so that the loaded or
    // opening cells are drawn too.
    well_ = Well(wellView_);

    if (record().isHasLevelData()) {
        loadLastGameLevelData();
    } else {
        addOpeningRows();
    }
    listenToTouches();
    schedule("gameLoop", 0, [this](float seconds) { gameLoop(seconds); });
    return true;
}

// The course of a game

void GameBoard::startGame() {
    // A bag left over from an earlier game may have been filled for another mode.
    factory_.resetFactoryCache();
    readyNextTetrisBlock();
    setGameState(GAME_STATE::Playing);
}

void GameBoard::pauseGame() {
    // The saved board holds the locked cells only, not the falling piece.
    saveCurrentGameBoard();
    setGameState(GAME_STATE::Paused);
}

void GameBoard::resetGameBoard() {
    // Replacing the well tells its listener nothing, so the view has to be cleared by hand.
    wellView_->clear();
    well_ = Well(wellView_);
    removeCurrentBlock();
    addOpeningRows();
}

void GameBoard::updateBoardData() {
    // Both intervals are kept until this runs again, so a new level has no effect on the pace
    // before then. At level 1 they are 0.9652 and 15 seconds, at level 10 about 0.70 and 14.
    fallInterval_ = getFallInterval(record().getPlayerLevel());
    rowInterval_ = getRowInterval(record().getPlayerLevel());
}

void GameBoard::setGameState(GAME_STATE state) {
    // The new state is in place before its effects run, and setting the same state again does
    // nothing, so the ending and the closing dialog are not started twice in a row.
    if (std::exchange(state_, state) == state) return;
    if (state == GAME_STATE::Playing) {
        // Time gathered before a pause does not count towards the next step. The row timer is left
        // alone and goes on from where it stood.
        fallTimer_ = 0;
        finger_.restartHold();
    } else if (state == GAME_STATE::Ending) {
        runGameOverAction();
    } else if (state == GAME_STATE::Over) {
        openDialog<GameOverLayer>();
        GameLogic::getInstance()->gameOverHandler();
    }
}

void GameBoard::loadLastGameLevelData() {
    well_.addBlocks(record().getBoard());
}

void GameBoard::saveCurrentGameBoard() const {
    record().setBoard(well_.getColors());
    record().saveCurrentLeveData();
}

void GameBoard::runGameOverAction() {
    NqSoundEngine::playBGM(kFailMusic, false);
    wellView_->fillInSpiral();
}

// Time

void GameBoard::gameLoop(float seconds) {
    if (state_ == GAME_STATE::Ending) {
        // The fall timer serves for the ending too. The game is over once it passes
        // `kEndingSeconds`, or sooner if the player touches the board.
        fallTimer_ += seconds;
        if (fallTimer_ > kEndingSeconds) setGameState(GAME_STATE::Over);
        return;
    }
    if (isPieceFalling()) advancePiece(seconds);
    // Asked again because the step above may have locked the piece and ended the game.
    if (isPieceFalling() && record().getGameMode() == GAME_MODE::Grow) advanceRisingRows(seconds);
}

void GameBoard::advancePiece(float seconds) {
    fallTimer_ += seconds;
    // The fall timer also runs while the finger holds the piece, so gravity may step it as soon as
    // the hold ends.
    const bool isDue = finger_.isHolding() ? finger_.advanceHold(seconds) : fallTimer_ >= fallInterval_;
    if (!isDue) return;

    fallTimer_ = 0;
    // A piece locks only when a due step finds no room. One that has just touched down can
    // therefore still be shifted or turned until the next step is due.
    if (const Piece lower = current_->getPiece().movedBy(kDown); isCanMoveToGrid(well_, lower)) {
        moveCurrentBlockToGrid(lower);
    } else {
        NqSoundEngine::playGameEffect(kDownSound);
        addCurrentBlocksToBoard();
    }
}

void GameBoard::advanceRisingRows(float seconds) {
    rowTimer_ += seconds;
    if (rowTimer_ < rowInterval_) return;

    rowTimer_ = 0;
    well_.addARandomRowAtBottom(randomInt);
    // One row up is enough: the cells rose by one as well, so the piece stands to them as before,
    // and the new row lies below it.
    if (isOverlapWithBoardBlocks(well_, current_->getPiece()))
        moveCurrentBlockToGrid(current_->getPiece().movedBy(kUp));
    if (well_.isGameOver()) setGameState(GAME_STATE::Ending);
    // The landing place may have risen with the rows.
    updateShadow();
}

// The player

void GameBoard::listenToTouches() {
    const auto began = [this](const Touch&) {
        if (state_ == GAME_STATE::Ending) {
            setGameState(GAME_STATE::Over);
        } else {
            finger_.press();
        }
        return true;
    };
    setTouchListener({.began = began,
                      .moved = [this](const Touch& touch) { finger_.move(touch); },
                      .ended = [this](const Touch& touch) { onSwipe(finger_.lift(touch)); },
                      .cancelled = [this](const Touch&) { finger_.cancel(); }});
}

void GameBoard::onSwipe(Swipe swipe) {
    // The setting turns off swipes only. Holding still speeds up the fall, since the finger is
    // followed either way.
    if (!record().getIsUseGuesture()) return;
    switch (swipe) {
        case Swipe::Left: moveCurrentBlockToLeft(); break;
        case Swipe::Right: moveCurrentBlockToRight(); break;
        case Swipe::Up: transformCurrentBlock(); break;
        case Swipe::Down: moveCurrentBlockDown(); break;
        case Swipe::None: break;
    }
}

void GameBoard::moveSideways(Cell direction) {
    if (!isPieceFalling()) return;
    // The sound also plays when a wall or a cell then stops the move.
    NqSoundEngine::playGameEffect(kMoveSound);
    if (const Piece moved = current_->getPiece().movedBy(direction); isCanMoveToGrid(well_, moved)) {
        moveCurrentBlockToGrid(moved);
        updateShadow();
    }
}

void GameBoard::transformCurrentBlock() {
    if (!isPieceFalling()) return;
    NqSoundEngine::playGameEffect(kMoveSound);
    if (const std::optional<Piece> turned = turnPiece(well_, current_->getPiece())) {
        moveCurrentBlockToGrid(*turned);
        updateShadow();
    }
}

void GameBoard::moveCurrentBlockDown() {
    if (!isPieceFalling()) return;
    NqSoundEngine::playGameEffect(kDownSound);
    const Piece& piece = current_->getPiece();
    if (piece.getSkillType() != SKILL_TYPE::None) {
        // Firing does not use up the gun. It stays in play and goes on falling.
        releaseSkill();
        return;
    }
    using namespace actions;
    const Action jolt = moveBy(kShakeSeconds, kShake);
    runAction(sequence({jolt, jolt.reverse()}));
    // The piece must stand at its landing first, because locking takes the cells that it covers at
    // that moment.
    moveCurrentBlockToGrid(piece.movedTo(getDropPosition(well_, piece)));
    addCurrentBlocksToBoard();
}

// The falling piece

void GameBoard::readyNextTetrisBlock() {
    const GAME_MODE mode = record().getGameMode();
    // Only the first time is there no waiting piece, and then two are drawn. Otherwise the waiting
    // one enters, and its node is removed after its piece has been read.
    addANewTetrisBlock(next_ ? next_->getPiece() : factory_.createTetrisBlock(mode));
    if (next_) next_->removeFromParent();
    next_ = create<TetrisBlock>(factory_.createTetrisBlock(mode));
    showNextBlock_(next_);
}

void GameBoard::addANewTetrisBlock(const Piece& piece) {
    record().addATetrisBlockHandler();
    current_ = addChild(create<TetrisBlock>(piece), kPieceZ);
    moveCurrentBlockToGrid(piece);
    updateShadow();
}

void GameBoard::moveCurrentBlockToGrid(const Piece& piece) {
    // The piece and its node are placed together, which keeps the picture in step with the
    // position that the rules use.
    current_->setPiece(piece);
    current_->setPosition(WellView::getBlockPosition(piece.getPosition()));
}

void GameBoard::removeCurrentBlock() {
    // The pointer is cleared as the node goes, so `updateShadow` finds no piece and takes the old
    // shadow away.
    if (current_) std::exchange(current_, nullptr)->removeFromParent();
    updateShadow();
}

void GameBoard::updateShadow() {
    // The shadow is built anew each time. Call this after a shift, a turn or a change in the well;
    // an ordinary step down leaves the landing where it was.
    if (Node* old = getChildByTag(kShadowTag)) old->removeFromParent();
    if (!current_ || !record().getIsUsePredict()) return;

    // A gun leaves nothing behind, so its shadow only marks the cell that it is aimed at.
    const Piece& piece = current_->getPiece();
    const bool isGun = piece.getSkillType() != SKILL_TYPE::None;
    auto* shadow = addChild(create<TetrisBlock>(isGun ? Piece(Shape::DotBlock, piece.getColorIndex()) : piece));
    shadow->setPosition(WellView::getBlockPosition(getDropPosition(well_, piece)));
    shadow->setOpacity(kShadowOpacity);
    shadow->setTag(kShadowTag);
}

// The locked cells

void GameBoard::addOpeningRows() {
    if (record().getGameMode() != GAME_MODE::Grow) return;
    for (int row = 0; row < kOpeningRows; ++row) well_.addARandomRowAtBottom(randomInt);
}

void GameBoard::addCurrentBlocksToBoard() {
    // Guns skip this part: they vanish without leaving cells, and the rest of the turn runs as
    // usual.
    if (const Piece& piece = current_->getPiece(); piece.getIsCanAddToBoard()) {
        for (const Cell cell : piece.getCoveredCells()) {
            well_.addABlock(cell, piece.getColorIndex());
            wellView_->spark(cell);
        }
    }
    removeCurrentBlock();
    finger_.endHold();
    fallTimer_ = 0;

    // The order matters. Full rows are emptied and counted first, Move then turns what is left,
    // and the gaps close last. The end is tested only after that, because a cleared row can bring
    // cells down from the top.
    cleanUpFullRows();
    if (record().getGameMode() == GAME_MODE::Move) well_.translateToLeftOneLine();
    well_.updateBlocksInBoard();
    if (well_.isGameOver()) {
        setGameState(GAME_STATE::Ending);
    } else {
        readyNextTetrisBlock();
    }
}

void GameBoard::releaseSkill() {
    well_.releaseSkill(current_->getPiece());
    // A cell that the gun adds can complete a row, and one that it removes can leave a row empty.
    cleanUpFullRows();
    well_.updateBlocksInBoard();
    updateShadow();
}

void GameBoard::cleanUpFullRows() {
    const std::vector<int> rows = well_.cleanUpFullRows();
    if (rows.empty()) return;

    const Vec2 toFlash{getContentSize().width / 2, SingleBlock::getGridWidth() / 2};
    // The effects use the row numbers from before the gaps close, so they appear where the rows
    // were. Each row gets ten bursts and one flash.
    for (const int row : rows) {
        for (int x = 0; x < kColumns; ++x) {
            addChild(create<ParticleSystem>(kBreakParticles), kEffectZ)
                ->setPosition(WellView::getBlockPosition({x, row}));
        }
        addChild(create<LightEffectNode>(), kEffectZ)->setPosition(WellView::getBlockPosition({0, row}) + toFlash);
    }
    NqSoundEngine::playGameEffect(kClearSound);
    // The rows are reported in one call, since `Progress` pays by how many go at once: at level 1,
    // four together earn 1200 points, but four single rows only 160.
    record().cleanUpRowsHandler(static_cast<int>(rows.size()));
}

}  // namespace nqtetris
