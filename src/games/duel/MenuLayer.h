// The first dialog of a game, over the hall: alone against the computer, or two players.
#pragma once

#include "shared/Dialog.h"
#include "shared/KeyBackListener.h"

namespace duel {

class MenuLayer : public Dialog, public KeyBackListener {
public:
    void KeyBackHandler() override { onQuit(); }

protected:
    using Choice = void (*)();

    struct Choices {
        Choice single;
        Choice twoPlayers;
        float closeX;  ///< Of the close button, as a fraction of the panel's width.
    };

    MenuLayer() : Dialog({"res/common/chess_menu.plist"}) {}

    using Dialog::init;
    bool init(const Choices& choices);

private:
    void choose(Choice choice);
    void onQuit();
};

}  // namespace duel
