// The menu of a running game. It keeps touches from the board, but the clock and the computer go on beneath it.
#pragma once

#include "games/nqcnchess/screens/LeavingDialog.h"

namespace nqcnchess {

class PauseLayer : public LeavingDialog {
public:
    bool init() override;
};

}  // namespace nqcnchess
