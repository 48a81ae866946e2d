// The die. It tumbles when a person taps it or the computer rolls it, shows its face, and a moment later reports.
#pragma once

#include "engine/scene/Sprite.h"
#include "games/nqludo/rules/GameTypes.h"

namespace nqludo {

class RandomDice : public engine::Node {
public:
    explicit RandomDice(std::function<void()> diceOverCallback) : diceOverCallback_(std::move(diceOverCallback)) {}

    bool init() override;

    void randomADiceNumber();
    /// The last roll, from the moment it starts; 0 before the first.
    int getDiceNumber() const { return diceNumber_; }
    /// Lets one tap roll it.
    void setCanClick(bool canClick) { canClick_ = canClick; }
    /// Shows that it waits for this colour.
    void setUserColor(GAME_COLOR color);

private:
    void showRandomDiceResult();

    std::function<void()> diceOverCallback_;
    engine::Sprite* face_ = nullptr;
    engine::Sprite* rollPrompt_ = nullptr;
    int diceNumber_ = 0;
    bool canClick_ = false;
};

}  // namespace nqludo
