// What sudoku's screens are made of: its lettering, its buttons and the pieces that several screens show.
#pragma once

#include <array>
#include <string_view>

#include "games/nqsudoku/rules/Grid.h"
#include "games/nqsudoku/rules/Modes.h"
#include "shared/Buttons.h"
#include "shared/Layout.h"

namespace nqsudoku {

inline constexpr std::string_view kGridPicture = "res/sudoku/pic/game_grid.png";
inline constexpr std::string_view kTitlePicture = "res/sudoku/pic/sukudo_title.png";
inline constexpr std::string_view kPaperPicture = "res/sudoku/pic/bg_paper.png";
inline constexpr std::string_view kCardPicture = "res/sudoku/pic/bg_card.png";

// These two are pale, and need something dark behind them.
inline constexpr engine::Color kTextBlue{123, 170, 242};
inline constexpr engine::Color kTitleTeal{109, 168, 168};

inline constexpr std::array<std::string_view, kModeCount> kModeNameKeys{"diff_easy", "diff_normal", "diff_hard",
                                                                        "diff_crazy"};

inline constexpr ButtonStyle kRedButton{"btn_scroll_red_nor.png", "btn_scroll_red_dow.png"};
inline constexpr ButtonStyle kGreyButton{"btn_scroll_grey_nor.png", "btn_scroll_grey_dow.png"};

constexpr engine::TextStyle lettering(int size, engine::Color color = engine::kWhite) {
    return {.font = "res/sudoku/fonts/font_pjw.ttc", .size = size, .color = color};
}

/// A digit as tiles and keys show it.
engine::Label* digitLabel(int digit);
/// The lower-left corner of a cell on a grid picture of that size.
engine::Vec2 cornerOf(Cell cell, engine::Size grid);

/// A button that sounds the button effect before `callback` runs. Its two pictures have their faces on them already.
engine::MenuItem* addClickingButton(engine::Node* parent, engine::Node* normal, engine::Node* pressed, engine::Vec2 at,
                                    engine::MenuItem::Callback callback);
void addTextButton(engine::Node* screen, const ButtonStyle& style, std::string_view textKey, engine::Vec2 at,
                   engine::MenuItem::Callback callback);
/// The button in a screen's upper-left corner.
void addCornerButton(engine::Node* screen, std::string_view icon, engine::MenuItem::Callback callback);
/// The corner button that goes back.
void addReturnButton(engine::Node* screen, engine::MenuItem::Callback callback);

/// The sheet of pale paper that fills the window.
void addBackground(engine::Node* screen);
/// The large dark card on which the help and the best scores are written.
void addCard(engine::Node* screen);
void addHeading(engine::Node* screen, std::string_view textKey);
/// A panel with `text` on it, its upper edge at the fraction `top` of the window's height.
void addMessage(engine::Node* screen, std::string_view text, float top);
/// The game's title, small, at the foot of a screen.
void addLogo(engine::Node* screen);

}  // namespace nqsudoku
