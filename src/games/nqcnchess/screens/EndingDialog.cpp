/*
 * Leads from an ending to the result dialog, which opens before this one goes.
 */
#include "games/nqcnchess/screens/EndingDialog.h"

#include "games/nqcnchess/screens/GameoverLayer.h"
#include "shell/GameLogic.h"

namespace nqcnchess {

void EndingDialog::onOK() {
    openDialog<GameoverLayer>();
    GameLogic::getInstance()->gameOverHandler();
    onClose();
}

}  // namespace nqcnchess
