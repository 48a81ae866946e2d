/*
 * Offers the three ways to play. The two game modes record their choice in GameData and enter the
 * game scene, by way of PromptLayer if an unfinished game is stored; the puzzle button opens a
 * further dialog, which makes those settings itself.
 */
#include "games/nqcnchess/screens/ChooseModeLayer.h"

#include "games/nqcnchess/data/GameData.h"
#include "games/nqcnchess/screens/GameScene.h"
#include "games/nqcnchess/screens/PromptLayer.h"
#include "games/nqcnchess/screens/PuzzleLayer.h"

namespace nqcnchess {
namespace {

constexpr ButtonStyle kModeButton{.normal = "btn_menu_big_nor.png", .glow = "btn_menu_big_down.png"};

}  // namespace

bool ChooseModeLayer::init() {
    if (!Dialog::init({.dim = 180})) return false;
    GameData::getInstance()->saveData();

    auto* panel = addPanel(kModePanel);
    addCloseButton(panel, "button_close.png", {0.925f, 0.95f});
    addChoice(panel, kModeButton, "str_single_mode.png", {0.5f, 0.725f}, onStartSingle);
    addChoice(panel, kModeButton, "str_double_mode.png", {0.5f, 0.5f}, onStartPvp);
    addChoice(panel, kModeButton, "str_challenge_mode.png", {0.5f, 0.275f}, onStartPuzzle);
    onTouchOutside(panel, [this] { onClose(); });
    return true;
}

void ChooseModeLayer::onStartPuzzle() {
    openDialog<PuzzleLayer>();
}

void ChooseModeLayer::startMode(bool vsAI) {
    GameData* data = GameData::getInstance();
    data->setgetVSAI(vsAI);
    // Neither of these modes is played from a puzzle, so the index must not name one.
    data->setCurrentPuzzleIndex(GameData::kNoPuzzle);
    // The argument is the reverse of vsAI: true asks for the two-player game.
    if (data->isGameUnfinished(!vsAI)) {
        openDialog<PromptLayer>();
    } else {
        enterGameScene();
    }
}

}  // namespace nqcnchess
