// The paused game: go on, start again, or save it and leave for the hall.
#pragma once

#include "games/nqhalma/screens/HalmaDialog.h"

namespace nqhalma {

class PauseLayer : public HalmaDialog {
public:
    bool init() override;
    void KeyBackHandler() override { resume(); }

private:
    void resume();
    void onContinue();
    void onRestart();
    static void onHome();
};

}  // namespace nqhalma
