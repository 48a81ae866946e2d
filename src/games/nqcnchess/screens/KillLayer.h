// The mate banner. Against the computer it offers to take the last move back.
#pragma once

#include "games/nqcnchess/screens/EndingDialog.h"

namespace nqcnchess {

class KillLayer : public EndingDialog {
public:
    KillLayer() : EndingDialog({kPauseSheet}) {}

    bool init() override;

private:
    void onRetract();
};

}  // namespace nqcnchess
