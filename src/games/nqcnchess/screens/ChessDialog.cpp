/*
 * Gives the game's dialogs their clicking buttons, their panels and their answer to the back key.
 * Buttons made here pass their action through withClick, so callers hand over the action alone.
 */
#include "games/nqcnchess/screens/ChessDialog.h"

namespace nqcnchess {

using namespace engine;

void ChessDialog::KeyBackHandler() {
    playClick();
    onBack();
}

std::function<void()> ChessDialog::withClick(std::function<void()> action) {
    // The action is moved into the closure, so it lives as long as the button's callback.
    return [action = std::move(action)] {
        playClick();
        action();
    };
}

MenuItem* ChessDialog::addChoice(Node* parent, const ButtonStyle& style, std::string_view caption, Vec2 at,
                                 std::function<void()> action) {
    return addButton(parent, style, sprite(caption), at, withClick(std::move(action)));
}

void ChessDialog::moveApart(Node* first, Node* second, Vec2 offset) {
    // Each button takes half: from one point, {0, 100} sends the first 50 down and the second 50
    // up.
    first->setPosition(first->getPosition() - offset * 0.5f);
    second->setPosition(second->getPosition() + offset * 0.5f);
}

void ChessDialog::addCloseButton(Node* panel, std::string_view frame, Vec2 at) {
    addButton(panel, {.normal = frame}, at, withClick([this] { onClose(); }));
}

Node* ChessDialog::addPromptPanel(std::string_view text) {
    auto* panel = addPanel("bg_prompt.png");
    place(panel, label(text, {.font = kFont, .size = 65, .color = {93, 62, 50}, .align = Align::Center}),
          {0.5f, 0.67f});
    return panel;
}

}  // namespace nqcnchess
