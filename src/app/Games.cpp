/*
 * Builds a constant table of the games and hands it out as a read-only view. Each row pairs a
 * number and a text key with a function that opens that game's first screen. Three of these
 * functions first ask the game's own GameData whether something from an earlier game is there, and
 * choose between two dialogs by the answer. Sudoku is the one that changes the scene; the others
 * open a dialog.
 */
#include "app/Games.h"

#include "engine/Stage.h"
#include "games/nqcnchess/screens/ChooseModeLayer.h"
#include "games/nqgomoku/screens/MenuLayer.h"
#include "games/nqhalma/data/GameData.h"
#include "games/nqhalma/screens/ContinueGameLayer.h"
#include "games/nqhalma/screens/SettingLayer.h"
#include "games/nqludo/data/GameData.h"
#include "games/nqludo/screens/GameTipsLayer.h"
#include "games/nqludo/screens/SettingLayer.h"
#include "games/nqreversi/screens/MenuLayer.h"
#include "games/nqsudoku/screens/MainScene.h"
#include "games/nqtetris/data/GameData.h"
#include "games/nqtetris/screens/ChooseConfirmLayer.h"
#include "games/nqtetris/screens/ChooseModeLayer.h"
#include "shared/Dialog.h"

namespace {

void onEnterGomoku() {
    openDialog<nqgomoku::MenuLayer>();
}

void onEnterHalma() {
    if (nqhalma::GameData::getInstance()->getHaveInCompleteGame()) {
        openDialog<nqhalma::ContinueGameLayer>();
    } else {
        openDialog<nqhalma::SettingLayer>();
    }
}

void onEnterLudo() {
    if (nqludo::GameData::getInstance()->getHaveInCompleteGame()) {
        openDialog<nqludo::GameTipsLayer>();
    } else {
        openDialog<nqludo::SettingLayer>();
    }
}

void onEnterReversi() {
    openDialog<nqreversi::MenuLayer>();
}

void onEnterCnChess() {
    openDialog<nqcnchess::ChooseModeLayer>();
}

void onEnterTetris() {
    if (nqtetris::GameData::getInstance()->isHasLevelData()) {
        openDialog<nqtetris::ChooseConfirmLayer>();
    } else {
        openDialog<nqtetris::ChooseModeLayer>();
    }
}

// The new scene is only noted here and enters at the next frame. If its creation fails and gives
// null, the running scene stays.
void onEnterSudoku() {
    engine::replaceScene(engine::create<nqsudoku::MainScene>());
}

// clang-format off
constexpr GameEntry kGames[] = {
    {0, "gomoku",  GameTagType::Board,  onEnterGomoku},
    {1, "halma",   GameTagType::Board,  onEnterHalma},
    {2, "ludo",    GameTagType::Board,  onEnterLudo},
    {3, "reversi", GameTagType::Board,  onEnterReversi},
    {4, "cnchess", GameTagType::Board,  onEnterCnChess},
    {6, "tetris",  GameTagType::Casual, onEnterTetris},
    {7, "sudoku",  GameTagType::Casual, onEnterSudoku},
};
// clang-format on

}  // namespace

// The table has static storage, so the view stays valid for the whole run. The first number of a
// row is not its index: 5 is skipped, so tetris has number 6 but stands at index 5.
std::span<const GameEntry> allGames() {
    return kGames;
}
