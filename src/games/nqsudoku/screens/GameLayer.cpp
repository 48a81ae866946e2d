/*
 * Runs a sudoku level on screen, from building the widgets to handing over the result. A touched
 * digit key goes one of three ways: over a filled cell it shows that digit on the board, with the
 * pencil it adds a note, and with the pen it launches a tile whose landing writes the digit and
 * scores it. Level state lives in `LevelData`, hints and pause in `GameData`; changes there come
 * back through the two listener handlers, which refresh the labels. `gameOverHandler` ends the
 * level, on a full board or at the error limit.
 */
#include "games/nqsudoku/screens/GameLayer.h"

#include <fmt/core.h>

#include "engine/scene/Actions.h"
#include "games/nqsudoku/data/GameData.h"
#include "games/nqsudoku/data/LevelData.h"
#include "games/nqsudoku/screens/ErrorFlag.h"
#include "games/nqsudoku/screens/FlyNumber.h"
#include "games/nqsudoku/screens/Furniture.h"
#include "games/nqsudoku/screens/GameOverLayer.h"
#include "games/nqsudoku/screens/MainScene.h"
#include "games/nqsudoku/screens/NumberButton.h"
#include "games/nqsudoku/screens/SettingLayer.h"
#include "games/nqsudoku/screens/Sounds.h"
#include "games/nqsudoku/screens/SudokuGridPanel.h"
#include "promo/NqBtnAdNode.h"
#include "shared/NqTools.h"
#include "shell/GameLogic.h"
#include "shell/PlatformHandler.h"

using namespace engine;

namespace nqsudoku {
namespace {

// `startClock` and `gameOverHandler` must use the same name, or the clock would run on after the
// level.
constexpr std::string_view kClockTimer = "updateTime";
constexpr TextStyle kFigures = lettering(50, {37, 122, 122});
constexpr int kPressedHintOpacity = 180;

// The heights of the screen's rows, as fractions of the window's.
constexpr float kScoreboardRow = 0.95f;
constexpr float kBoardRow = (0.275f + 0.9f) / 2;
constexpr float kToolRow = 0.24f;
constexpr float kKeyRow = 0.15f;

LevelData& level() {
    return *LevelData::getInstance();
}

// Fetched anew at each use, since `MainScene::reset` releases the records and a kept pointer would
// then dangle.
GameData& records() {
    return *GameData::getInstance();
}

bool isPenInUse() {
    return level().getInputMode() == GAME_INPUT_MODE::Pen;
}

}  // namespace

bool GameLayer::init() {
    records().setInGame(true);
    records().setPaused(false);

    addBoard();
    addKeys();
    addTools();
    addScoreboard();
    addCornerButton(this, "icon_game_setting.png", [this] { exitGameHandler(); });
    addLogo(this);
    flights_ = addChild(create<Node>());
    addButtonAd(this, {0.1f, 0.05f});

    // The screen starts one window's width to the right and slides in while the menu's panel
    // leaves to the left, both within `kSlideSeconds`.
    setPosition({kWindowSize.width, 0});
    runAction(actions::moveTo(kSlideSeconds, {0, 0}));
    startClock();
    return true;
}

void GameLayer::addBoard() {
    place(this, sprite(kFramePicture), {0.5f, kBoardRow});
    grid_ = place(this, anchored(create<SudokuGridPanel>(), kCenter), {0.5f, kBoardRow});
    grid_->setScale(GameData::resource_scale_rate);
    grid_->setTouchGridCallback([this] { touchGridHandler(); });
}

void GameLayer::addKeys() {
    place(this, sprite(kTrayPicture), {0.5f, (kToolRow + kKeyRow) / 2});
    const float tileWidth = sprite("number_bg.png")->getContentSize().width;
    // The pitch is a fraction of the window's width, as positions are here. A tile 60 wide at
    // scale 1 in a window of 720 gives 1.1 * 60 / 720, about 0.092, so key 5 sits at 0.5 and key 6
    // at 0.592.
    const float pitch = 1.1f * GameData::resource_scale_rate * tileWidth / kWindowSize.width;
    for (int digit = 1; digit <= kSide; ++digit) {
        auto* key = create<NumberButton>(digit, [this, digit] { touchNumberHandler(digit); });
        keys_[digit - 1] = addItem(this, key, {0.5f + (digit - 5) * pitch, kKeyRow});
        if (digit % 2 == 1) key->setZOrder(2);
    }
}

void GameLayer::addTools() {
    // There is one flag fewer than `kErrorLimit`, because the error that reaches the limit ends
    // the level.
    for (int index = 0; index < std::ssize(errorFlags_); ++index) {
        errorFlags_[index] = place(this, create<ErrorFlag>(), {0.12f + 0.06f * index, kToolRow});
    }
    showErrors();

    auto* pressedHint = sprite("hint.png");
    pressedHint->setOpacity(kPressedHintOpacity);
    addItem(this, create<MenuItemSprite>(sprite("hint.png"), pressedHint, [this] { useTipsHandler(); }),
            {0.65f, kToolRow});
    tipsLabel_ = place(this, anchored(label("", kFigures), {0, 0.5f}), {0.72f, kToolRow});

    penItem_ = create<MenuItemSprite>(sprite("pen.png"), nullptr, nullptr);
    // The order matters: index 0 means pen and 1 pencil in `changeInputModeHandler` and
    // `showInputMode`.
    const std::vector<MenuItem*> faces{penItem_, create<MenuItemSprite>(sprite("pencil.png"), nullptr, nullptr)};
    inputSwitch_ = addItem(this, create<MenuItemToggle>(faces, [this] { changeInputModeHandler(); }), {0.9f, kToolRow});
}

void GameLayer::addScoreboard() {
    timeLabel_ = place(place(this, sprite("bg_time.png"), {0.5f, kScoreboardRow}), label("", kFigures));
    scoreLabel_ = place(place(this, sprite("bg_score.png"), {0.85f, kScoreboardRow}), label("", kFigures));
    levelDataChangeHandler();
}

void GameLayer::onEnter() {
    records().addAListener(this);
    level().addDataHandler(this);
}

// Mirrors `onEnter`, so that neither the records nor the level call a layer that has left the
// scene.
void GameLayer::onExit() {
    records().removeAListener(this);
    level().removeDataHandler(this);
}

void GameLayer::datachangeHandler() {
    tipsLabel_->setText(fmt::format("X{}", records().getSudokuTipsToolCount()));
    if (records().getSudokuPromptActive()) level().setInputMode(GAME_INPUT_MODE::Pen);
    showInputMode();
}

void GameLayer::levelDataChangeHandler() {
    scoreLabel_->setText(NqTools::nqIntToStr(level().getScore()));
}

void GameLayer::resetGame() {
    level().setCurrentLevelOf(level().getLevelMode());
    level().dataChagne();
    grid_->resetSudokuGrid();
    hideCounts();
    showErrors();
    // The pause must end before `startClock`, whose first `updateTime` would otherwise return
    // early and leave the old time on the label.
    records().setPaused(false);
    records().dataChanged();
    startClock();
}

bool GameLayer::suspendLevel() {
    // Loops over a copy of the list, because a landing digit can win the level, and
    // `gameOverHandler` then empties `flights_` in mid-loop. Landing comes before saving, so the
    // digits in flight are part of the saved board.
    for (Node* tile : std::vector(flights_->getChildren())) static_cast<FlyNumber*>(tile)->flyOverHandler();
    flights_->removeAllChildren();
    // The result screen is already up in this case, so callers must not open a screen of their own
    // or leave.
    if (level().isOver()) return false;

    records().setPaused(true);
    level().saveCurrentLevelData();
    return true;
}

void GameLayer::touchGridHandler() {
    hideCounts();
    if (grid_->isCurrentGridFilled()) showCountOfNumber(grid_->getCurrentGridNumber());
    updateAllNumberButton();
}

void GameLayer::touchNumberHandler(int digit) {
    hideCounts();
    if (grid_->isCurrentGridFilled()) {
        grid_->showNumbersInPanel(digit);
        showCountOfNumber(digit);
    } else if (isPenInUse()) {
        enterDigit(digit);
    } else {
        grid_->addNoteNumber(grid_->getCurrentGridRowAndCol(), digit);
        updateAllNumberButton();
    }
}

void GameLayer::changeInputModeHandler() {
    NqSoundEngine::playGameEffect(kNumberEffect);
    level().setInputMode(inputSwitch_->getSelectedIndex() == 0 ? GAME_INPUT_MODE::Pen : GAME_INPUT_MODE::Pencil);
    showInputMode();
    updateAllNumberButton();
}

void GameLayer::useTipsHandler() {
    NqSoundEngine::playGameEffect(kNumberEffect);
    // A hint is spent only where it can help: on an empty cell, with the pen, and with at least
    // one hint left.
    if (grid_->isCurrentGridFilled() || !isPenInUse() || records().getSudokuTipsToolCount() <= 0) return;

    for (int digit = 1; digit <= kSide; ++digit) {
        // Uses the same test as `enterDigit`, so the marked keys are those the cell would accept
        // now. One hint pays for all of them; the marks last until `updateAllNumberButton` next
        // runs.
        if (grid_->isCanFillNumber(digit)) keyOf(digit)->showNumberTips();
    }
    records().reduceSudokuTipsTool(1);
    records().dataChanged();
    records().saveNecessaryData();
}

void GameLayer::exitGameHandler() {
    if (!suspendLevel()) return;
    MainScene::running()->pushBackNewLayer(create<SettingLayer>());
    PlatformHandler::showInterstitial();
}

void GameLayer::enterDigit(int digit) {
    if (grid_->isCanFillNumber(digit)) {
        flyNumberWithShakeAndStay(digit);
        NqSoundEngine::playGameEffect(kRightEffect);
    } else {
        // A wrong digit counts at once, while a right one scores only on landing. If this error is
        // the last allowed, `gameOverHandler` also removes the tile just launched.
        addTile(digit)->flyWithShakeAndBack(toLocal(grid_->getCurrentGridPostion()));
        countOnceError();
        NqSoundEngine::playGameEffect(kWrongEffect);
    }
}

FlyNumber* GameLayer::addTile(int digit) {
    auto* tile = flights_->addChild(create<FlyNumber>(digit));
    tile->setPosition(keyOf(digit)->getPosition());
    return tile;
}

void GameLayer::flyNumberWithShakeAndStay(int digit) {
    // The cell is fixed at launch, since the player may select another one before the tile lands.
    const Cell cell = grid_->getCurrentGridRowAndCol();
    addTile(digit)->flyWithShakeAndStay(toLocal(grid_->getCurrentGridPostion()),
                                        [this, cell, digit] { addNumberHandler(cell, digit); });
}

void GameLayer::addNumberHandler(Cell cell, int digit) {
    if (level().getNumberByPos(cell) != 0) return;  // an earlier flight got there first

    grid_->addNumber(cell, digit);
    // Comes before `dataChagne`, which makes `levelDataChangeHandler` show the new score.
    level().addScoreByNumber(digit);
    level().dataChagne();
    updateAllNumberButton();
    if (grid_->isAllNumberFilled()) gameOverHandler(true);
}

void GameLayer::countOnceError() {
    level().addErroTimes(1);
    showErrors();
    if (level().getErrorTimes() >= kErrorLimit) gameOverHandler(false);
}

void GameLayer::gameOverHandler(bool win) {
    // Without its tile no digit can land once the level is over.
    flights_->removeAllChildren();
    unschedule(kClockTimer);
    // The result must be stored before `GameOverLayer` is created, as its `init` reads it to
    // choose between won and lost.
    level().setCurrentLevelResult(win);
    MainScene::running()->pushBackNewLayer(create<GameOverLayer>());
    GameLogic::getInstance()->gameOverHandler();
}

void GameLayer::startClock() {
    // Called once directly, so that the label is right at once and not only after the first
    // second.
    updateTime();
    schedule(kClockTimer, 1, [this](float) { updateTime(); });
}

void GameLayer::updateTime() {
    if (records().getPaused()) return;
    const int seconds = level().getCostTime();
    // The label shows the value from before this step: a new level shows 00:00:00 and stores 1. A
    // value of 3725 reads 01:02:05.
    level().setCostTime(seconds + 1);
    timeLabel_->setText(fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
}

void GameLayer::updateAllNumberButton() {
    for (int digit = 1; digit <= kSide; ++digit) {
        keyOf(digit)->hideNumberTips();
        // With the pencil, the keys of digits already noted in the current cell are covered; with
        // the pen none is.
        keyOf(digit)->setNumberCoverVisible(!isPenInUse() && grid_->getCurrentNoteNumbers().contains(digit));
    }
}

void GameLayer::showCountOfNumber(int digit) {
    keyOf(digit)->showNumberCount(grid_->getCountOfNumber(digit));
}

void GameLayer::hideCounts() {
    for (NumberButton* key : keys_) key->hideNumberCount();
}

void GameLayer::showErrors() {
    const int errors = level().getErrorTimes();
    // Sets each flag both ways, so it also clears them for a new level. With one error, index 0 is
    // set and the rest are not.
    for (int index = 0; index < std::ssize(errorFlags_); ++index) errorFlags_[index]->setError(index < errors);
}

void GameLayer::showInputMode() {
    inputSwitch_->setSelectedIndex(isPenInUse() ? 0 : 1);
    if (!records().getSudokuPromptActive()) penItem_->setVisible(false);
}

}  // namespace nqsudoku
