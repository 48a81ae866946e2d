/*
 * Offers two ways on from a saved game: straight into a new game scene, or into the settings with
 * the saved game cleared. The back key only closes the dialog and leaves the data alone.
 */
#include "games/nqludo/screens/GameTipsLayer.h"

#include "games/nqludo/data/GameData.h"
#include "games/nqludo/screens/GameScene.h"
#include "games/nqludo/screens/SettingLayer.h"
#include "shared/Texts.h"

using namespace engine;

namespace nqludo {

bool GameTipsLayer::init() {
    if (!PromptDialog::init()) return false;

    auto* message = create<RichText>();
    message->appendText(localText("incomplete_game"), kMessageStyle);
    addPrompt(message, {"str_prompt_continue.png", onContinue}, {"str_prompt_restart.png", [this] { onNewGame(); }});
    return true;
}

void GameTipsLayer::KeyBackHandler() {
    playButtonSound();
    removeFromParent();
}

void GameTipsLayer::onContinue() {
    playButtonSound();
    startGame();
}

// Clearing comes before the settings open, because `SettingLayer` reads its starting choices from
// `GameData` in its `init`.
void GameTipsLayer::onNewGame() {
    playButtonSound();
    GameData::getInstance()->clearGameData();
    removeFromParent();
    openDialog<SettingLayer>();
}

void GameTipsLayer::startGame() {
    replaceScene(create<GameScene>());
}

}  // namespace nqludo
