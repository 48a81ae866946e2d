/*
 * Adds a title and a close button to the shared panel; closing it uncovers a game that was not
 * stopped.
 */
#include "games/nqcnchess/screens/PauseLayer.h"

namespace nqcnchess {

bool PauseLayer::init() {
    if (!Dialog::init({.dim = kUsualDim})) return false;

    auto* panel = addLeavingPanel(0.5f, 0.25f);
    addCloseButton(panel, "btn_pause_close_nor.png", {0.875f, 0.96f});
    place(panel, label("暂  停", {.font = kFont, .size = 70, .color = engine::kBlack}), {0.5f, 0.75f});
    return true;
}

}  // namespace nqcnchess
