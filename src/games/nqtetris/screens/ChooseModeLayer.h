// The dialog over the hall that starts a new game in one of the four modes.
#pragma once

#include "games/nqtetris/rules/GameMode.h"
#include "games/nqtetris/screens/PanelDialog.h"
#include "games/nqtetris/screens/Resources.h"

namespace nqtetris {

inline constexpr ButtonStyle kChooseCloseButton{.normal = "btn_choose_close_nor.png",
                                                .pressed = "btn_choose_close_down.png"};

class ChooseModeLayer : public PanelDialog {
public:
    ChooseModeLayer() : PanelDialog({kChooseSheet, kInnerBoardImage}) {}

    bool init() override;
    void KeyBackHandler() override { onClose(); }

private:
    static void onChoose(GAME_MODE mode);
};

}  // namespace nqtetris
