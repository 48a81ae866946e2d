/*
 * Lays out the help dialog around a pager, which keeps track of the page on show. The subclass
 * gives the measures in a `Book`, and the arrows merely pass their taps on to the pager.
 */
#include "games/duel/HelpLayer.h"

#include "games/duel/Sounds.h"
#include "shared/Buttons.h"
#include "shared/Layout.h"

namespace duel {
namespace {

constexpr ButtonStyle kCloseButton{.normal = "btn_help_close.png", .glow = "btn_help_glow.png"};
constexpr ButtonStyle kLeftButton{.normal = "help_array_left_nor.png", .pressed = "help_array_left_dow.png"};
constexpr ButtonStyle kRightButton{.normal = "help_array_right_nor.png", .pressed = "help_array_right_dow.png"};
// The crest, the title and the buttons lie over the pager, so pages that move sideways pass
// beneath them.
constexpr int kAbovePages = 2;

}  // namespace

bool HelpLayer::init(const Book& book) {
    if (!Dialog::init({.entrance = Entrance::Pop})) return false;

    auto* panel = addPanel("res/common/bgs/chess_help_bg.png", {0.5f, book.panelY});
    place(panel, sprite("help_title_bg.png"), {0.5f, book.crestY}, kAbovePages);
    place(panel, sprite("help_title_bar.png"), {0.5f, book.titleY}, kAbovePages);
    place(panel, localSprite("str_help.png"), {0.5f, book.titleY}, kAbovePages);

    const auto [width, height] = panel->getContentSize();
    pager_ = engine::create<HelpPager>(engine::Size{width * book.pageWidth, height}, book.pageCount);
    // Splits the spare width evenly: a page width of 0.9 leaves 0.1, so the pager starts at 0.05
    // and ends at 0.95.
    place(panel, pager_, {(1 - book.pageWidth) / 2, 0});

    menuOf(panel, kAbovePages);
    addButton(panel, kCloseButton, {0.98f, 0.81f}, [this] { onClose(); });
    addButton(panel, kLeftButton, {-0.01f, 0.48f}, [this] { onLeft(); });
    addButton(panel, kRightButton, {1.01f, 0.48f}, [this] { onRight(); });
    return true;
}

void HelpLayer::onClose() {
    click();
    removeFromParent();
}

void HelpLayer::onLeft() {
    click();
    pager_->showPrevious();
}

void HelpLayer::onRight() {
    click();
    pager_->showNext();
}

}  // namespace duel
