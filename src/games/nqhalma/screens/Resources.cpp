/*
 * Turns seats, colours and cells into the frame names and points that the screens draw with, and
 * plays the two shared sounds.
 */
#include "games/nqhalma/screens/Resources.h"

#include <fmt/core.h>

#include "games/nqhalma/rules/CellPositions.h"
#include "shared/NqSoundEngine.h"

namespace nqhalma {

void playButtonSound() {
    NqSoundEngine::playGameEffect(kButtonSound);
}

void playWrongSound() {
    NqSoundEngine::playGameEffect("res/halma/sound/effect_wrong.wav");
}

std::string colorFrame(std::string_view stem, GameColor color) {
    // In the order of player indices: the stem "game_ai" with the colour of index 1 gives
    // "game_ai_yellow.png".
    static constexpr std::string_view kNames[kSeatCount] = {"red", "yellow", "orange", "green", "purple", "blue"};
    return fmt::format("{}_{}.png", stem, kNames[convertGameColorToPlayerIndex(color)]);
}

std::string seatFrame(int seat, PlayerType type) {
    const GameColor color = convertPlayerIndexToGameColor(seat);
    // An empty seat has a picture too, in its own colour.
    if (type == PlayerType::None) return colorFrame("game_none", color);
    return colorFrame(type == PlayerType::Human ? "game_player" : "game_ai", color);
}

engine::Vec2 pointOf(Cell cell) {
    const Point point = positionOf(cell);
    return {point.x, point.y};
}

}  // namespace nqhalma
