// What the game's dialogs have in common: a panel that grows in, wide buttons, and a list of four ruled rows.
#pragma once

#include "shared/Buttons.h"
#include "shared/Dialog.h"
#include "shared/KeyBackListener.h"

namespace nqtetris {

class PanelDialog : public Dialog, public KeyBackListener {
protected:
    using Dialog::Dialog;

    bool init() override { return Dialog::init({.entrance = Entrance::Grow}); }
    /// Clicks and closes.
    void onClose();

    static void addWideButton(Node* parent, const ButtonStyle& style, std::string_view caption, float height,
                              engine::MenuItem::Callback callback);
    /// Gives a panel its title and its inner board, which it returns.
    static Node* furnish(Node* panel, std::string_view title);
    /// Adds a row's caption and the rule beneath it to an inner board.
    static void addRow(Node* board, int row, std::string_view caption, std::string_view rule);
    /// Where in a row, counted from the top, lies what in the first row lies `at`.
    static engine::Vec2 inRow(int row, engine::Vec2 at);
};

}  // namespace nqtetris
