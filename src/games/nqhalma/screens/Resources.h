// The sounds, the font and the pictures that more than one of halma's screens use.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "games/nqhalma/rules/Star.h"

namespace nqhalma {

inline constexpr std::string_view kFont = "fonts/font_fzcyt.ttf";
inline constexpr std::string_view kCommonSheet = "res/halma/pic/common.plist";
inline constexpr std::string_view kSeatSheet = "res/halma/pic/player_head.plist";
inline constexpr std::string_view kBackground = "res/halma/pic/bgs/game_bg.png";
inline constexpr std::string_view kPanel = "res/halma/pic/bgs/panel_bg.png";
inline constexpr std::string_view kInnerPanel = "res/halma/pic/bgs/panel_inner_bg.png";

inline constexpr const char* kButtonSound = "res/halma/sound/effect_button.m4a";

void playButtonSound();
void playWrongSound();

/// The frame "<stem>_<colour's name>.png".
std::string colorFrame(std::string_view stem, GameColor color);
/// The picture of whoever sits at a seat, before it is localized.
std::string seatFrame(int seat, PlayerType type);

/// Where a cell is in the board sprite's space.
engine::Vec2 pointOf(Cell cell);

}  // namespace nqhalma
