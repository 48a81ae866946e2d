/*
 * Builds a panel with a close button and two choices, one for going on with the record as it is
 * and one for clearing it and choosing a mode.
 */
#include "games/nqtetris/screens/ChooseConfirmLayer.h"

#include "games/nqtetris/data/GameData.h"
#include "games/nqtetris/screens/ChooseModeLayer.h"
#include "games/nqtetris/screens/GameScene.h"

using namespace engine;

namespace nqtetris {
namespace {

constexpr ButtonStyle kButton{.normal = "btn_choose_green.png", .glow = "btn_choose_light.png"};

}  // namespace

bool ChooseConfirmLayer::init() {
    if (!PanelDialog::init()) return false;

    auto* panel = addPanel("choose_confirm_bg.png");
    addButton(panel, kChooseCloseButton, {0.95f, 0.95f}, [this] { onClose(); });
    addWideButton(panel, kButton, "str_choose_continue_game.png", 0.675f, onContiune);
    addWideButton(panel, kButton, "str_choose_new_game.png", 0.325f, [this] { onNewGame(); });
    return true;
}

void ChooseConfirmLayer::onContiune() {
    playClick();
    // Nothing is reset on this path, so the new scene still finds the saved game in the record.
    replaceScene(create<GameScene>());
}

void ChooseConfirmLayer::onNewGame() {
    // The reset happens at once and does not wait until a mode is picked.
    GameData::getInstance()->resetLevelData();
    openDialog<ChooseModeLayer>();
    onClose();
}

}  // namespace nqtetris
