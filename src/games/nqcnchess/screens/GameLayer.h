// The game screen: the table, the board, the four hanging buttons and the clock.
#pragma once

#include "engine/core/Singleton.h"
#include "engine/scene/CharMapLabel.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/MenuItem.h"

namespace nqcnchess {

class GameLayer : public engine::Layer, public engine::Singleton<GameLayer> {
public:
    bool init() override;

    /// The retract button.
    void onBackspace();

    /// Governs the pause button too. Retracting also needs the computer for an opponent, and two moves to take back.
    void setRetractEnable(bool enabled);
    void setGiveFirstEnable(bool enabled) { giveFirstButton_->setEnabled(enabled); }
    /// Shows the level that is set.
    void changeLevel();
    void resetTimer();

private:
    void addButtons();
    void addClock(float boardTop);
    void updateTime();

    void onPause();
    void onPrompt();
    void onGiveFirst();

    engine::MenuItem* pauseButton_ = nullptr;
    engine::MenuItem* retractButton_ = nullptr;
    engine::MenuItem* giveFirstButton_ = nullptr;
    engine::Sprite* levelCaption_ = nullptr;
    engine::CharMapLabel* clockLabel_ = nullptr;
};

}  // namespace nqcnchess
