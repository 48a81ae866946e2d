// The dialog over the hall that offers to continue the saved game or to start a new one.
#pragma once

#include "games/nqtetris/screens/PanelDialog.h"
#include "games/nqtetris/screens/Resources.h"

namespace nqtetris {

class ChooseConfirmLayer : public PanelDialog {
public:
    ChooseConfirmLayer() : PanelDialog({kChooseSheet}) {}

    bool init() override;
    void KeyBackHandler() override { onClose(); }

private:
    static void onContiune();
    void onNewGame();
};

}  // namespace nqtetris
