// The base of the game's dialogs. They come without an entrance, their buttons click, and unless one says otherwise the
// back key closes it.
#pragma once

#include "games/nqcnchess/screens/Common.h"
#include "shared/Dialog.h"
#include "shared/KeyBackListener.h"
#include "shared/Layout.h"

namespace nqcnchess {

class ChessDialog : public Dialog, public KeyBackListener {
public:
    void KeyBackHandler() override;

protected:
    static constexpr int kUsualDim = 120;

    using Dialog::Dialog;

    /// What the back key does after its click.
    virtual void onBack() { onClose(); }
    void onClose() { removeFromParent(); }

    /// `action`, after the sound of a button.
    static std::function<void()> withClick(std::function<void()> action);
    /// A button that clicks, with the frame `caption` on it.
    static engine::MenuItem* addChoice(Node* parent, const ButtonStyle& style, std::string_view caption,
                                       engine::Vec2 at, std::function<void()> action);
    /// Takes two buttons that stand on one point to either side of it, so that `offset` leads from the first to the
    /// second.
    static void moveApart(Node* first, Node* second, engine::Vec2 offset);
    void addCloseButton(Node* panel, std::string_view frame, engine::Vec2 at);
    /// The small panel of the prompt sheet, with a question or a verdict on it.
    Node* addPromptPanel(std::string_view text);
};

}  // namespace nqcnchess
