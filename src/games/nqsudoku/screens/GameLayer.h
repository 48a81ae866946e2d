// The play screen: the board, the digit keys and the tools. It turns touches into the rules, from the first digit to
// the end of the level. The menu adds it to itself once the level is loaded.
#pragma once

#include <array>

#include "engine/core/Singleton.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/MenuItemToggle.h"
#include "games/nqsudoku/data/LevelDataHandler.h"
#include "games/nqsudoku/rules/Grid.h"
#include "games/nqsudoku/rules/Scoring.h"
#include "shared/HeldPictures.h"
#include "shared/NqDataChangeListener.h"

namespace nqsudoku {

class ErrorFlag;
class FlyNumber;
class NumberButton;
class SudokuGridPanel;

class GameLayer : public engine::Layer,
                  public engine::Singleton<GameLayer>,
                  public NqDataChangeListener,
                  public LevelDataHandler {
public:
    bool init() override;

    /// Starts the puzzle that the records now name for the mode being played.
    void resetGame();
    /// Lands the digits that are in flight, stops the clock and saves the level. False if one of them won it instead.
    bool suspendLevel();

private:
    void addBoard();
    void addKeys();
    void addTools();
    void addScoreboard();

    void onEnter() override;
    void onExit() override;
    void datachangeHandler() override;
    void levelDataChangeHandler() override;

    void touchGridHandler();
    void touchNumberHandler(int digit);
    void changeInputModeHandler();
    void useTipsHandler();
    void exitGameHandler();

    void enterDigit(int digit);
    /// A tile on the digit's key, ready to fly.
    FlyNumber* addTile(int digit);
    void flyNumberWithShakeAndStay(int digit);
    void addNumberHandler(Cell cell, int digit);
    void countOnceError();
    void gameOverHandler(bool win);

    void startClock();
    void updateTime();
    void updateAllNumberButton();
    void showCountOfNumber(int digit);
    void hideCounts();
    void showErrors();
    void showInputMode();
    NumberButton* keyOf(int digit) const { return keys_[digit - 1]; }

    static constexpr std::string_view kFramePicture = "res/sudoku/pic/grid_frame.png";
    static constexpr std::string_view kTrayPicture = "res/sudoku/pic/bg_tools.png";

    HeldPictures pictures_{kFramePicture, kTrayPicture};
    SudokuGridPanel* grid_ = nullptr;
    std::array<NumberButton*, kSide> keys_{};
    std::array<ErrorFlag*, kErrorLimit - 1> errorFlags_{};
    engine::MenuItemToggle* inputSwitch_ = nullptr;
    engine::MenuItem* penItem_ = nullptr;
    engine::Label* tipsLabel_ = nullptr;
    engine::Label* timeLabel_ = nullptr;
    engine::Label* scoreLabel_ = nullptr;
    engine::Node* flights_ = nullptr;  ///< The parent of every `FlyNumber`.
};

}  // namespace nqsudoku
