// Asks whether to continue a stored game. It has no way out but its two buttons.
#pragma once

#include "games/nqcnchess/screens/ChessDialog.h"

namespace nqcnchess {

class PromptLayer : public ChessDialog {
public:
    PromptLayer() : ChessDialog({kPromptSheet}) {}

    bool init() override;
    void KeyBackHandler() override {}

private:
    static void onRestart();
    static void onContinue();
};

}  // namespace nqcnchess
