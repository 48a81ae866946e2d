// Sets up a new game, over the hall: who sits at each seat, and whether hints and tracks are shown.
#pragma once

#include "engine/widgets/CheckBox.h"
#include "engine/widgets/MenuItemToggle.h"
#include "games/nqhalma/rules/GameRecord.h"
#include "games/nqhalma/screens/HalmaDialog.h"
#include "games/nqhalma/screens/Resources.h"

namespace nqhalma {

class SettingLayer : public HalmaDialog {
public:
    SettingLayer() : HalmaDialog({kCommonSheet, "res/halma/pic/setting.plist", kSeatSheet, kInnerPanel}) {}

    bool init() override;
    void KeyBackHandler() override { onClose(); }

private:
    void addSeat(Node* grid, int seat, PlayerType type);
    static void addOption(Node* parent, std::string_view key, float x, bool isOn, engine::CheckBox::Callback callback);
    PlayerTypes getChosenTypes() const;

    void onChangeRole(int seat);
    static void onCheckTips(bool isOn);
    static void onCheckTrack(bool isOn);
    void onStarGame() const;
    void onClose();

    std::array<engine::MenuItemToggle*, kSeatCount> toggles_{};
};

}  // namespace nqhalma
