/*
 * Shows the result stored in GameData with its picture and sound, puts the game's time and moves
 * below the panel, and then clears the stored game.
 */
#include "games/nqcnchess/screens/GameoverLayer.h"

#include <fmt/core.h>

#include <algorithm>

#include "games/nqcnchess/data/GameData.h"
#include "games/nqcnchess/screens/WorldManager.h"
#include "shell/GameLogic.h"

namespace nqcnchess {
namespace {

struct Announcement {
    std::string_view picture;
    std::string_view effect;
};

/// By `GAME_RESULT`.
constexpr Announcement kAnnouncements[] = {
    {"str_win.png", "gamewin"}, {"str_lose.png", "gamelost"}, {"str_tie.png", "gamelost"}};

}  // namespace

bool GameoverLayer::init() {
    if (!Dialog::init({.dim = kUsualDim})) return false;
    GameLogic::getInstance()->gameOverHandler();
    GameData* data = GameData::getInstance();

    auto* panel = addLeavingPanel(0.45f, 0.2f);
    // The result is used as an index, so the table must keep the order of GAME_RESULT.
    const auto& [picture, effect] = kAnnouncements[static_cast<int>(data->getGAmeResult())];
    place(panel, sprite(picture), {0.5f, 0.75f});
    playEffect(effect);

    // A negative time is shown as zero. The move count runs one ahead, so 41 is shown as 40.
    const std::string summary = fmt::format("本局时间: {}\n本局步数: {}", clockText(std::max(data->getCostTime(), 0)),
                                            WorldManager::getInstance()->getMoveCount() - 1);
    place(panel, anchored(sprite("bg_summary.png"), {0.5f, 1}), {0.5f, 0});
    place(panel, anchored(label(summary, {.font = kFont, .size = 50}), {0.5f, 1}), {0.5f, 0});

    // This comes last, because the result and the time are read from the same data.
    data->clearData();
    return true;
}

}  // namespace nqcnchess
