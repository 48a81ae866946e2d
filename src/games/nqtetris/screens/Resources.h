// The pictures, font and click that more than one screen uses.
#pragma once

#include <string_view>

#include "shared/NqSoundEngine.h"

namespace nqtetris {

inline constexpr std::string_view kFont = "res/tetris/fonts/font_jbt.ttc";

// `GameScene` holds this picture and the two of the well for as long as it lives.
inline constexpr std::string_view kBackgroundImage = "res/tetris/pic/game_bg.png";
inline constexpr std::string_view kWellImage = "res/tetris/pic/game_grid.png";
inline constexpr std::string_view kWellFrameImage = "res/tetris/pic/game_board_bg.png";
inline constexpr std::string_view kChooseSheet = "res/tetris/pic/choose.plist";
inline constexpr std::string_view kPanelImage = "res/tetris/pic/common_panel_bg.png";
inline constexpr std::string_view kInnerBoardImage = "res/tetris/pic/common_board_bg.png";

// `PanelDialog::onClose` already plays this, so a handler that closes through it must not play it
// again.
inline void playClick() {
    NqSoundEngine::playGameEffect("res/tetris/sound/effect_button.wav");
}

}  // namespace nqtetris
