// The dialog over a paused game: go on, set up another game, or save this one and leave.
#pragma once

#include "shared/Dialog.h"
#include "shared/KeyBackListener.h"

namespace nqludo {

class PauseLayer : public Dialog, public KeyBackListener {
public:
    bool init() override;
    void KeyBackHandler() override { onContinue(); }

private:
    void onContinue();
    static void onRestart();
    static void onHome();
};

}  // namespace nqludo
