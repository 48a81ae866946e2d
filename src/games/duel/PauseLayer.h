// The dialog over a paused game: continue, restart or home. A touch beside it continues too.
#pragma once

#include "games/duel/GameLayer.h"
#include "shared/Dialog.h"
#include "shared/KeyBackListener.h"

namespace duel {

class PauseLayer : public Dialog, public KeyBackListener {
public:
    explicit PauseLayer(GameLayer& game) : game_(game) {}

    bool init() override;
    void KeyBackHandler() override { onContinue(); }

private:
    void onContinue();
    void onRestart();
    static void onHome();

    GameLayer& game_;
};

}  // namespace duel
