/*
 * Lays out a button and a caption for each mode. A press resets the record, stores the mode and
 * replaces the scene, in that order.
 */
#include "games/nqtetris/screens/ChooseModeLayer.h"

#include "games/nqtetris/data/GameData.h"
#include "games/nqtetris/screens/GameScene.h"

using namespace engine;

namespace nqtetris {
namespace {

constexpr ButtonStyle kModeButton{.normal = "btn_choose_circle_bg.png", .glow = "btn_choose_circle_red.png"};
// Listed in the order of `GAME_MODE`, since the mode's number picks the caption: 0 is Classic and
// 3 is Expand.
constexpr std::array<std::string_view, kModeCount> kModeCaptions{"str_mode_classic.png", "str_mode_grow.png",
                                                                 "str_mode_move.png", "str_mode_expand.png"};

}  // namespace

bool ChooseModeLayer::init() {
    if (!PanelDialog::init()) return false;

    auto* panel = addPanel(kPanelImage);
    addButton(panel, kChooseCloseButton, {0.975f, 0.98f}, [this] { onClose(); });
    auto* board = furnish(panel, "str_choose_mode.png");
    for (int mode = 0; mode < kModeCount; ++mode) {
        // `mode` is captured by value, because the loop variable is gone by the time the button is
        // pressed.
        addButton(board, kModeButton, inRow(mode, {0.8f, 0.82f}), [mode] { onChoose(static_cast<GAME_MODE>(mode)); });
        addRow(board, mode, kModeCaptions[mode], "mode_split_line.png");
    }
    onTouchOutside(panel, [this] { onClose(); });
    return true;
}

void ChooseModeLayer::onChoose(GAME_MODE mode) {
    playClick();
    // A game that was left with an empty well is not offered, but its figures are still in the record.
    GameData::getInstance()->resetLevelData();
    // This must come before the scene is made: a `GameBoard` reads the mode while it is set up, to
    // decide whether to add the opening rows of Grow.
    GameData::getInstance()->setGameMode(mode);
    replaceScene(create<GameScene>());
}

}  // namespace nqtetris
