/*
 * Builds the game screen and passes its buttons on to the board, the dialogs and GameData. The
 * clock is placed last, between buttons and board, because it needs the height of both. Once a
 * second it shows the time kept in GameData and advances it, while WorldManager switches pausing
 * and retracting on and off as the turns change.
 */
#include "games/nqcnchess/screens/GameLayer.h"

#include "games/nqcnchess/data/GameData.h"
#include "games/nqcnchess/screens/ChessBoard.h"
#include "games/nqcnchess/screens/GameScene.h"
#include "games/nqcnchess/screens/LevelLayer.h"
#include "games/nqcnchess/screens/PauseLayer.h"
#include "games/nqcnchess/screens/WorldManager.h"
#include "promo/NqBtnAdNode.h"
#include "shell/PlatformHandler.h"

namespace nqcnchess {
namespace {

using namespace engine;

constexpr int kClockGlyphs = 11;

/// Where a button hangs from the top of the screen, and what is tied to it.
struct Hanging {
    float x;  ///< A fraction of the window.
    std::string_view decoration;
    Vec2 knot;  ///< Where the decoration's top is, in fractions of the button.
};

constexpr Hanging kPauseHanging{0.125f, "icon_pillar0.png", {0.5f, 0.9f}};
constexpr Hanging kLevelHanging{0.375f, "icon_pillar1.png", {0.2f, 0.3f}};
constexpr Hanging kRetractHanging{0.625f, "icon_pillar2.png", {0.2f, 0.5f}};
constexpr Hanging kGiveFirstHanging{0.855f, "icon_pillar0.png", {0.5f, 0.9f}};

MenuItem* hangButton(Node* layer, const Hanging& hanging, Sprite* caption, MenuItem::Callback callback) {
    auto* button = addButton(layer, kGameButton, caption, {hanging.x, 1}, std::move(callback));
    // If the button is centred on its position, lowering it by 0.45 of its height leaves 5% above
    // the screen's edge.
    button->setPosition(button->getPosition() - button->getContentSize().at({0, 0.45f}));
    // Anchored by its top centre, the decoration hangs down from the knot whatever its length.
    place(button, anchored(sprite(hanging.decoration), {0.5f, 1}), hanging.knot);
    return button;
}

}  // namespace

bool GameLayer::init() {
    place(this, sprite(kBackgroundPicture));
    // Before the board, whose first game may begin with the computer's move and so switch them off.
    addButtons();

    auto* board = addChild(ChessBoard::getInstance());
    const float boardHeight = board->getPictureSize().height;
    board->setPosition(kWindowSize.at(kCenter) - Vec2{0, 0.17f * boardHeight});
    // The board's picture is centred on its position, so half its height more is its top edge.
    addClock(board->getPosition().y + boardHeight / 2);

    routeBackKey(this, [this] {
        // The back key follows the pause button, and so does nothing while the computer is to
        // move.
        if (pauseButton_->isEnabled()) onPause();
    });
    return true;
}

void GameLayer::addButtons() {
    const GameData* data = GameData::getInstance();
    // A puzzle is captioned with the top level, and its level button is switched off below.
    levelCaption_ = sprite(levelFrame(data->isPuzzle() ? kTopLevel : data->getLevel()));

    menuOf(this, 1);
    pauseButton_ = hangButton(this, kPauseHanging, sprite("str_menu.png"), [this] { onPause(); });
    auto* levelButton = hangButton(this, kLevelHanging, levelCaption_, [this] { onPrompt(); });
    retractButton_ = hangButton(this, kRetractHanging, sprite("str_retract.png"), [this] { onBackspace(); });
    giveFirstButton_ = hangButton(this, kGiveFirstHanging, sprite("str_givefirst.png"), [this] { onGiveFirst(); });

    levelButton->setEnabled(data->getgetVSAI() && !data->isPuzzle());
    // The first move can be given away in a game whose clock has not yet counted a second.
    setGiveFirstEnable(data->getCostTime() <= 0 && !data->isPuzzle());
}

void GameLayer::addClock(float boardTop) {
    const float buttonsBottom = kWindowSize.height - pauseButton_->getContentSize().height;
    // Midway between board and buttons, as a fraction of the window: 1400 and 1700 in a height of
    // 1920 give 1550 / 1920, about 0.81.
    const float height = (boardTop + buttonsBottom) / 2 / kWindowSize.height;
    clockLabel_ = create<CharMapLabel>(clockText(0), kClockDigits, kClockGlyphs);
    place(this, anchored(clockLabel_, {0.5f, 0}), {0.5f, height});
    addButtonAd(this, {0.125f, height});
    schedule("updateTime", 1, [this](float) { updateTime(); });
}

void GameLayer::updateTime() {
    GameData* data = GameData::getInstance();
    const int seconds = data->getCostTime();
    // A negative time is neither shown nor counted. Once the game is over the time stands still,
    // for the result dialog to read.
    if (seconds < 0 || WorldManager::getInstance()->getGameState() == GameState::Over) return;
    clockLabel_->setText(clockText(seconds));
    data->setCostTime(seconds + 1);
}

void GameLayer::resetTimer() {
    // This resets the label alone; the seconds are in GameData, which a restart clears beforehand.
    clockLabel_->setText(clockText(0));
}

void GameLayer::changeLevel() {
    levelCaption_->setFrame(levelFrame(GameData::getInstance()->getLevel()));
}

void GameLayer::setRetractEnable(bool enabled) {
    pauseButton_->setEnabled(enabled);
    // The count runs one ahead of the moves made, as the result dialog's subtraction shows, so it
    // must exceed the plies to be taken back.
    retractButton_->setEnabled(enabled && GameData::getInstance()->getgetVSAI() &&
                               WorldManager::getInstance()->getMoveCount() > WorldManager::kRetractedPlies);
}

void GameLayer::onPause() {
    playClick();
    openDialog<PauseLayer>();
    GameData::getInstance()->saveData();
    PlatformHandler::showInterstitial();
}

void GameLayer::onPrompt() {
    playClick();
    openDialog<LevelLayer>();
}

void GameLayer::onBackspace() {
    playClick();
    ChessBoard::getInstance()->retract();
}

void GameLayer::onGiveFirst() {
    playClick();
    // False puts black at the bottom, which against the computer leaves red to the computer.
    ChessBoard::getInstance()->startGame(false);
    setGiveFirstEnable(false);
}

}  // namespace nqcnchess
