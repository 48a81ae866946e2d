/*
 * Offers three ways out of a paused game, and counts on the board having been paused before it
 * opened. Continue and restart both set the board running again and close the dialog; home saves
 * the game and replaces the scene.
 */
#include "games/nqhalma/screens/PauseLayer.h"

#include "games/nqhalma/data/GameData.h"
#include "games/nqhalma/screens/GameBoard.h"
#include "games/nqhalma/screens/GameLayer.h"
#include "games/nqhalma/screens/Resources.h"
#include "shared/Buttons.h"
#include "shared/Layout.h"
#include "shell/HallScene.h"
#include "shell/PlatformHandler.h"

using namespace engine;

namespace nqhalma {

bool PauseLayer::init() {
    if (!HalmaDialog::init()) return false;

    auto* panel = addPanel("dialog_bg.png");
    auto* inner = place(panel, sprite("dialog_inner_bg.png"), {0.5f, 0.42f});
    place(panel, localSprite("title_pause.png"), {0.5f, 0.82f});

    const auto addChoice = [inner](std::string_view frame, std::string_view key, float x, MenuItem::Callback callback) {
        auto* button = addButton(inner, {frame}, {x, 0.56f}, std::move(callback));
        // The negative height hangs the caption below its button, as the button's child.
        place(button, localLabel(key, {.font = kFont, .size = 34}), {0.5f, -0.15f});
    };
    addChoice("btn_continue.png", "str_continue", 0.17f, [this] { onContinue(); });
    addChoice("btn_restart.png", "str_restart", 0.5f, [this] { onRestart(); });
    addChoice("btn_home.png", "str_home", 0.83f, onHome);

    PlatformHandler::showInterstitial();
    return true;
}

void PauseLayer::resume() {
    GameLayer::getInstance()->resumeGame();
    removeFromParent();
}

void PauseLayer::onContinue() {
    playButtonSound();
    resume();
}

void PauseLayer::onRestart() {
    playButtonSound();
    GameData::getInstance()->clearLevelData();
    resume();
    // The dialog has already been removed by `resume`, so this goes through the singleton and
    // touches no member.
    GameLayer::getInstance()->restartGame();
}

void PauseLayer::onHome() {
    playButtonSound();
    // Saving must come before the scene changes, because the old scene takes the board with it.
    GameBoard::getInstance()->saveGame();
    replaceScene(create<HallScene>());
}

}  // namespace nqhalma
