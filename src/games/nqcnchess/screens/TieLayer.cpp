/*
 * Shows the verdict it was given, with one button that leads to the result.
 */
#include "games/nqcnchess/screens/TieLayer.h"

namespace nqcnchess {

bool TieLayer::init() {
    if (!Dialog::init({.dim = kUsualDim})) return false;

    addChoice(addPromptPanel(verdict_), kPromptButton, "str_prompt_ok.png", {0.5f, 0.25f}, [this] { onOK(); });
    return true;
}

}  // namespace nqcnchess
