// Asks, over the hall, whether to go on with the unfinished game or to set up a new one.
#pragma once

#include "games/nqhalma/screens/HalmaDialog.h"
#include "games/nqhalma/screens/Resources.h"

namespace nqhalma {

class ContinueGameLayer : public HalmaDialog {
public:
    ContinueGameLayer() : HalmaDialog({kCommonSheet}) {}

    bool init() override;
    void KeyBackHandler() override;

private:
    static void onContinueGame();
    void onRestartGame();
};

}  // namespace nqhalma
