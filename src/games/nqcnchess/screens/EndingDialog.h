// What the mate banner and the verdict dialog share: they tell how a game ended, and lead on to its result.
#pragma once

#include "games/nqcnchess/screens/ChessDialog.h"

namespace nqcnchess {

class EndingDialog : public ChessDialog {
protected:
    using ChessDialog::ChessDialog;

    void onOK();

private:
    void onBack() override { onOK(); }
};

}  // namespace nqcnchess
