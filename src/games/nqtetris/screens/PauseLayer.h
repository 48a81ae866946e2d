// The pause dialog: a card with five buttons on its face and the four switches on its back.
#pragma once

#include "games/nqtetris/screens/PanelDialog.h"

namespace nqtetris {

class PauseLayer : public PanelDialog {
public:
    PauseLayer();

    bool init() override;
    void KeyBackHandler() override { onResume(); }

private:
    /// Builds the back of the card.
    void setBgBack();

    void onResume();
    void onRestart();
    /// Turns the card over, for good.
    void onSet();
    static void onHelp();
    static void onBackHall();

    Node* pausePanel_ = nullptr;
    Node* pauseBoard_ = nullptr;  ///< Holds the five buttons.
    Node* optionsPanel_ = nullptr;
};

}  // namespace nqtetris
