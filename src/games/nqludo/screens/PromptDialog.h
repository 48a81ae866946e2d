// The small dialog with one line of large words and two buttons beneath it.
#pragma once

#include "engine/scene/RichText.h"
#include "games/nqludo/screens/Resources.h"
#include "shared/Dialog.h"
#include "shared/KeyBackListener.h"

namespace nqludo {

class PromptDialog : public Dialog, public KeyBackListener {
protected:
    struct Choice {
        std::string_view caption;
        std::function<void()> handler;
    };

    static constexpr engine::TextStyle kMessageStyle{.font = kFont, .size = 60};

    PromptDialog() : Dialog({kPromptSheet}) {}

    bool init() override { return Dialog::init({.entrance = Entrance::Pop}); }
    /// Adds the panel with all that is on it, and returns it.
    Node* addPrompt(engine::RichText* message, Choice left, Choice right);
};

}  // namespace nqludo
