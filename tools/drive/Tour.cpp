/*
 * Finds its way through the menus by looking at the screen again after every tap, with no fixed
 * sequence of steps. Entering ends when no onward button shows any more, and leaving ends when the
 * hall runs; limits on the taps keep a stuck screen from looping for ever.
 */
#include "drive/Tour.h"

#include <fmt/core.h>

#include <algorithm>

#include "shared/Texts.h"
#include "shell/HallScene.h"

namespace {

constexpr int kMostTaps = 12;
constexpr int kPatientTaps = 100;
constexpr double kSettleSeconds = 1.5;

/// A route names a caption by its plain picture or its text key, so that it leads the same way in every language.
bool isCaption(const ShownNode& node, std::string_view name) {
    return name.ends_with(".png") ? node.name == name || node.name == localImage(name) : node.name == localText(name);
}

// Nodes come in drawing order, so the last match is the topmost. The wait follows even when
// nothing was tapped, which gives a changing screen time to settle.
bool tapTopmost(Harness& harness, const std::vector<std::string_view>& buttons) {
    std::optional<engine::Vec2> topmost;
    for (const ShownNode& node : harness.dump()) {
        const auto isIt = [&node](std::string_view name) { return isCaption(node, name); };
        if (std::ranges::any_of(buttons, isIt)) topmost = node.box.center();
    }
    if (topmost) harness.tap(*topmost);
    harness.wait(kSettleSeconds);
    return topmost.has_value();
}

}  // namespace

std::span<const Route> allRoutes() {
    // Static, because the returned span refers to this table.
    static const Route kRoutes[] = {
        {"gomoku", {"str_single.png", "chess_sure_btn.png"}, {"icon_home.png", "str_home.png"}},
        {"halma", {"str_continue", "str_ok", "btn_close.png"}, {"btn_pause.png", "btn_home.png"}},
        {"ludo",
         {"str_prompt_continue.png", "btn_setting_start.png"},
         {"btn_pause.png", "pause_home_str.png", "str_prompt_home.png"}},
        {"reversi", {"str_single.png", "chess_sure_btn.png"}, {"icon_home.png", "str_home.png"}},
        {"cnchess", {"str_single_mode.png", "str_continue.png"}, {"str_menu.png", "str_back_hall.png"}},
        {"tetris",
         {"str_choose_continue_game.png", "btn_choose_circle_bg.png"},
         {"btn_pause_nor.png", "str_back_hall.png"}},
        {"sudoku",
         {"icon_menu_start.png", "btn_str_ok"},
         {"icon_game_setting.png", "btn_str_main", "icon_menu_home.png"}},
    };
    return kRoutes;
}

bool isHallRunning() {
    return dynamic_cast<HallScene*>(engine::runningScene()) != nullptr;
}

bool passLogo(Harness& harness) {
    return harness.waitUntil(isHallRunning, 3);
}

bool enterGame(Harness& harness, const Route& route) {
    // The formatted name is a temporary, but it lives until the call returns, so the string_view
    // to it stays valid throughout.
    if (!tapTopmost(harness, {fmt::format("icon_{}.png", route.game)})) return false;
    for (int taps = 0; taps < kMostTaps; ++taps) {
        // Running out of onward buttons counts as arrival only if the hall has been left. If
        // buttons still show after the last tap, the answer is false.
        if (!tapTopmost(harness, route.onward)) return !isHallRunning();
    }
    return false;
}

bool leaveGame(Harness& harness, const Route& route) {
    // Finding no button does not end the loop, unlike on the way in. After 12 tries come up to 100
    // more, each with a short extra wait.
    for (int taps = 0; taps < kMostTaps + kPatientTaps && !isHallRunning(); ++taps) {
        // Chinese chess cannot be paused while the computer thinks.
        if (taps >= kMostTaps) harness.wait(0.1);
        tapTopmost(harness, route.homeward);
    }
    return isHallRunning();
}
