// The way from the hall into each game and back, by touches, whatever the store holds.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "drive/Harness.h"

/// Of the buttons in a list, the tour taps the topmost that shows, until none does or it has arrived. A button is named
/// by a frame, without "_en", or by the key of its text.
struct Route {
    std::string_view game;  ///< As the hall's table has it.
    std::vector<std::string_view> onward;
    std::vector<std::string_view> homeward;
};

std::span<const Route> allRoutes();

bool isHallRunning();

// Each answers whether it arrived.
bool passLogo(Harness& harness);
/// From a hall with no dialog open. A saved game is continued.
bool enterGame(Harness& harness, const Route& route);
/// A game that can be saved is saved.
bool leaveGame(Harness& harness, const Route& route);
