// The first screen, and the bottom of the stack: the title and a tray of buttons, which give way to the play screen
// once a mode is chosen.
#pragma once

#include "engine/widgets/MenuItem.h"
#include "games/nqsudoku/rules/Modes.h"
#include "games/nqsudoku/screens/SlidingLayer.h"
#include "shared/HeldPictures.h"

namespace nqsudoku {

class MenuLayer : public SlidingLayer {
public:
    bool init() override;
    void layerMoveDown(bool remove) override;
    void keyBackHandler() override;

private:
    void addButtons();
    void addIconButton(std::string_view icon, engine::Vec2 at, engine::MenuItem::Callback callback);
    void addModeButton(GAME_MODE mode, engine::Vec2 at);

    void onHelp();
    void onRank();
    void moveMenuOut(GAME_MODE mode);

    /// Asks whether to continue the selected mode's saved game; `onOk` and `onRestart` are the answers.
    void showPrompt();
    void onOk();
    void onRestart();
    void showPlayScreen();

    static constexpr std::string_view kPanelPicture = "res/sudoku/pic/bg_menu.png";

    HeldPictures pictures_{kPanelPicture};
    engine::Node* title_ = nullptr;
    engine::Node* panel_ = nullptr;
    GAME_MODE selectedMode_ = kEasy;
};

}  // namespace nqsudoku
