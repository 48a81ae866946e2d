// What the screens of Chinese chess have in common: the font, the buttons, the sounds and the clock's text.
#pragma once

#include <string>

#include "shared/Buttons.h"

namespace nqcnchess {

inline constexpr std::string_view kFont = "res/cnchess/font.ttf";

inline constexpr const char* kPauseSheet = "res/cnchess/pic/pause.plist";
inline constexpr ButtonStyle kWideButton{.normal = "btn_h_nor.png", .glow = "btn_h_dow.png"};

inline constexpr const char* kPromptSheet = "res/cnchess/pic/prompt.plist";
inline constexpr ButtonStyle kPromptButton{.normal = "btn_prompt_nor.png", .glow = "btn_prompt_dow.png"};

inline constexpr const char* kModePanel = "res/cnchess/pic/bg_mode_puzzle.png";

inline constexpr ButtonStyle kGameButton{
    .normal = "btn_game_nor.png", .glow = "btn_game_dow.png", .disabled = "btn_game_dis.png"};

/// Plays an effect of the game's own, by the stem of its file.
void playEffect(std::string_view name);
void playClick();

/// A banner that comes down on the board like a seal, in `kStampSeconds`.
engine::Node* stampedBanner(std::string_view frame);
inline constexpr float kStampSeconds = 0.1f;

/// The caption of a level.
std::string levelFrame(int level);
/// "01:02:05".
std::string clockText(int seconds);

}  // namespace nqcnchess
