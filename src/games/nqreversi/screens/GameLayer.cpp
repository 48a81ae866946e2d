/*
 * Hands reversi's measures and head pictures to the shared duel screen, and builds both clocks in
 * the same way, as a caption with its digits to the right.
 */
#include "games/nqreversi/screens/GameLayer.h"

#include "shared/Layout.h"

namespace nqreversi {

bool GameLayer::init() {
    constexpr Look kLook{
        .splitLineY = 0.18f, .plateY = 0.085f, .seatIconY = 0.13f, .heads = {"black_chess.png", "white_chess.png"}};
    return GameLayerOf::init(kLook);
}

void GameLayer::addClocks() {
    gameClock_ = addNamedClock("str_game_time.png", 0.84f);
    stepClock_ = addNamedClock("str_step_time.png", 0.8f);
}

engine::CharMapLabel* GameLayer::addNamedClock(std::string_view name, float y) {
    const auto* caption = place(background_, anchored(localSprite(name), {0, 0.5f}), {0.07f, y});
    // The end of the caption as a fraction of the background's width, so that the digits follow it
    // closely however wide its picture is.
    const float captionEnd = caption->getBoundingBox().farCorner().x / background_->getContentSize().width;
    return place(background_, anchored(makeClock(duel::kClockDigits), {0, 0.5f}), {captionEnd + 0.005f, y});
}

}  // namespace nqreversi
