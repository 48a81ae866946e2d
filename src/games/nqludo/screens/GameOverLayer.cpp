/*
 * Builds the winner's message from two texts with a picture of the winning plane between them, and
 * ties the prompt's left button to a new game and its right one to the hall. The back key does the
 * same as the left button.
 */
#include "games/nqludo/screens/GameOverLayer.h"

#include "games/nqludo/screens/GameLayer.h"
#include "shared/Layout.h"
#include "shared/Texts.h"
#include "shell/GameLogic.h"
#include "shell/HallScene.h"

using namespace engine;

namespace nqludo {

bool GameOverLayer::init() {
    if (!PromptDialog::init()) return false;
    GameLogic::getInstance()->gameOverHandler();

    auto* plane = sprite(planeFrame(winner_));
    plane->setScale(1.5f);
    auto* message = create<RichText>();
    message->appendText(localText("congratulate"), kMessageStyle);
    message->appendNode(plane);
    message->appendText(localText("result_win"), kMessageStyle);

    Node* panel =
        addPrompt(message, {"str_prompt_restart.png", [this] { onRestart(); }}, {"str_prompt_home.png", onHome});
    place(panel, anchored(localSprite("str_prompt_win.png"), {0.5f, 0.3f}), {0.5f, 1});
    return true;
}

// The board is reset in place, without a new scene. Removing the dialog comes last, as nothing of
// it may be touched once it has left its parent.
void GameOverLayer::onRestart() {
    playButtonSound();
    GameLayer::getInstance()->restartGame();
    removeFromParent();
}

void GameOverLayer::onHome() {
    playButtonSound();
    returnToHall();
}

}  // namespace nqludo
