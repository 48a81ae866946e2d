/*
 * Lays the title, the pause and help buttons and the board over the background, and passes what
 * the player asks on to the board. Pausing stops the board with `exit` and opens a dialog, whose
 * way back runs through `resumeGame` and `enter`.
 */
#include "games/nqludo/screens/GameLayer.h"

#include "games/nqludo/screens/GameBoard.h"
#include "games/nqludo/screens/HelpLayer.h"
#include "games/nqludo/screens/PauseLayer.h"
#include "games/nqludo/screens/Resources.h"
#include "promo/NqBtnAdNode.h"
#include "shared/Buttons.h"
#include "shared/Layout.h"
#include "shell/PlatformHandler.h"

namespace nqludo {
namespace {

constexpr ButtonStyle kPauseButton{.normal = "btn_pause.png", .glow = "btn_yellow_light.png"};
constexpr ButtonStyle kHelpButton{.normal = "btn_help.png", .glow = "btn_yellow_light.png"};

}  // namespace

// The call is qualified because a bare `releaseInstance` would name this very function and recurse
// without end. The board goes first, then the layer that points to it.
void GameLayer::releaseInstance() {
    GameBoard::releaseInstance();
    Singleton::releaseInstance();
}

bool GameLayer::init() {
    auto* background = place(this, sprite(kBackground));
    place(background, localSprite("str_game_name.png"), {0.5f, 0.06f});
    addButton(background, kPauseButton, {0.15f, 0.93f}, [this] { onPause(); });
    addButton(background, kHelpButton, {0.88f, 0.2f}, onHelp);
    board_ = place(background, GameBoard::getInstance(), {0.5f, 0.55f});
    addButtonAd(this, {0.85f, 0.93f});

    // The result can open over the help.
    routeBackKey(
        this, [this] { onPause(); }, PopupOrder::LastOpened);
    return true;
}

void GameLayer::resumeGame() {
    board_->enter();
}

void GameLayer::restartGame() {
    board_->restartGame();
}

// `PauseLayer` calls `resumeGame` when it is closed by its continue button or the back key, so
// each `exit` made here gets its `enter`.
void GameLayer::onPause() {
    playButtonSound();
    openDialog<PauseLayer>();
    board_->exit();
    PlatformHandler::showInterstitial();
}

void GameLayer::onHelp() {
    playButtonSound();
    openDialog<HelpLayer>();
}

}  // namespace nqludo
