/*
 * Lays out the panel that ludo's prompts share: the message over an inner background, with a
 * button at each side below. The panel is returned so that a subclass can add to it, as
 * `GameOverLayer` does with its banner.
 */
#include "games/nqludo/screens/PromptDialog.h"

#include "shared/Buttons.h"
#include "shared/Layout.h"

namespace nqludo {

engine::Node* PromptDialog::addPrompt(engine::RichText* message, Choice left, Choice right) {
    constexpr ButtonStyle kButton{.normal = "btn_prompt.png", .glow = "btn_prompt_light.png"};

    auto* panel = addPanel("prompt_bg.png");
    place(panel, sprite("prompt_inner_bg.png"), {0.5f, 0.6f});
    addButton(panel, kButton, left.caption, {0.27f, 0.22f}, std::move(left.handler));
    addButton(panel, kButton, right.caption, {0.73f, 0.22f}, std::move(right.handler));
    place(panel, message, {0.5f, 0.6f});
    return panel;
}

}  // namespace nqludo
