/*
 * Asks for one player or two, runs the function that the subclass gave for the answer, and closes.
 */
#include "games/duel/MenuLayer.h"

#include "games/duel/Sounds.h"
#include "shared/Buttons.h"

namespace duel {
namespace {

constexpr ButtonStyle kChoiceButton{.normal = "btn_bg.png", .glow = "btn_bg_glow.png"};
constexpr ButtonStyle kCloseButton{.normal = "menu_quit_btn.png", .glow = "menu_quit_btnlight.png"};

}  // namespace

bool MenuLayer::init(const Choices& choices) {
    if (!Dialog::init({.dim = 180})) return false;

    auto* panel = addPanel("menu_2item_panel.png");
    // The capture copies `choices`, since the caller's struct may be gone by the time a button is
    // tapped.
    addButton(panel, kChoiceButton, "str_single.png", {0.5f, 0.65f}, [=, this] { choose(choices.single); });
    addButton(panel, kChoiceButton, "str_double.png", {0.5f, 0.3f}, [=, this] { choose(choices.twoPlayers); });
    addButton(panel, kCloseButton, {choices.closeX, 0.95f}, [this] { onQuit(); });
    return true;
}

// Removal comes last, because it may end this dialog.
void MenuLayer::choose(Choice choice) {
    click();
    choice();
    removeFromParent();
}

void MenuLayer::onQuit() {
    click();
    removeFromParent();
}

}  // namespace duel
