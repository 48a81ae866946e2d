// The dialog before a game against the computer: its level, and who moves first. Confirming stores both and starts it.
#pragma once

#include "games/duel/GameData.h"
#include "games/duel/GameScene.h"
#include "shared/Dialog.h"
#include "shared/KeyBackListener.h"

namespace duel {

class SettingLayer : public Dialog, public KeyBackListener {
public:
    bool init() override;
    void KeyBackHandler() override { onQuit(); }

protected:
    explicit SettingLayer(GameData* data) : Dialog({"res/common/chess_setting.plist"}), data_(data) {}

    virtual GameScene* createGameScene() const = 0;

private:
    void onLevelRadioSelected(int tag);
    void onOrderRadioSelected(int tag);
    void onSure();
    void onQuit();

    engine::Ref<GameData> data_;
};

}  // namespace duel
