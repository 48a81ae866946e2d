/*
 * Asks whether to go on with the stored game or start over; continuing opens GameScene, restarting
 * clears the level data and leads to SettingLayer, and the back key just closes the dialog.
 */
#include "games/nqhalma/screens/ContinueGameLayer.h"

#include "games/nqhalma/data/GameData.h"
#include "games/nqhalma/screens/GameScene.h"
#include "games/nqhalma/screens/SettingLayer.h"
#include "shared/Layout.h"

using namespace engine;

namespace nqhalma {

bool ContinueGameLayer::init() {
    if (!HalmaDialog::init()) return false;

    auto* panel = addPanel("dialog_bg.png");
    auto* inner = place(panel, sprite("dialog_inner_bg.png"), {0.5f, 0.6f});
    const float width = 0.95f * inner->getContentSize().width;
    place(inner,
          localLabel("info_continue", {.font = kFont, .size = 38, .align = Align::Center, .maxLineWidth = width}));
    // The handler is static and can be passed as it is, while the restart handler needs this
    // dialog in order to remove it.
    addTextButton(panel, "str_continue", {0.27f, 0.2f}, onContinueGame);
    addTextButton(panel, "str_restart", {0.73f, 0.2f}, [this] { onRestartGame(); });
    return true;
}

void ContinueGameLayer::KeyBackHandler() {
    playButtonSound();
    removeFromParent();
}

void ContinueGameLayer::onContinueGame() {
    playButtonSound();
    replaceScene(create<GameScene>());
}

void ContinueGameLayer::onRestartGame() {
    playButtonSound();
    // The level data is gone before SettingLayer opens, so the choice takes effect here.
    GameData::getInstance()->clearLevelData();
    removeFromParent();
    openDialog<SettingLayer>();
}

}  // namespace nqhalma
