// Sets up a new game over the hall: who plays each colour, which rolls launch a plane, and how the planes look. Until
// the start button is tapped, the choices are kept by the toggles alone.
#pragma once

#include <array>

#include "engine/widgets/MenuItemToggle.h"
#include "games/nqludo/rules/GameTypes.h"
#include "shared/Dialog.h"
#include "shared/KeyBackListener.h"

namespace nqludo {

class SettingLayer : public Dialog, public KeyBackListener {
public:
    SettingLayer() : Dialog({"res/ludo/pic/setting.plist"}) {}

    bool init() override;
    void KeyBackHandler() override { onClose(); }

private:
    void addHeading(std::string_view key, float y);
    void addSeats();
    void addFlyNumbers();
    void addPlaneStyles();

    void onChoosePlayer(GAME_COLOR seat);
    void onChooseFlyNumber(int option);
    void onChoosePlane(int style);
    void onStart();
    void onClose();
    void slideRemove();

    Node* panel_ = nullptr;
    std::array<engine::MenuItemToggle*, kSeatCount> seats_{};
    std::array<engine::MenuItemToggle*, kFlyNumberCount> flyNumbers_{};
    std::array<engine::MenuItemToggle*, kPlaneStyleCount> planeStyles_{};
};

}  // namespace nqludo
