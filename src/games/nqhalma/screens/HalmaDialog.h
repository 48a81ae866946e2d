// What halma's dialogs have in common: they pop in, take the back key, and have the same lettered buttons.
#pragma once

#include "shared/Dialog.h"
#include "shared/KeyBackListener.h"

namespace nqhalma {

class HalmaDialog : public Dialog, public KeyBackListener {
public:
    bool init() override { return Dialog::init({.entrance = Entrance::Pop}); }

protected:
    using Dialog::Dialog;

    /// A button that says the text of `key`.
    static void addTextButton(Node* parent, std::string_view key, engine::Vec2 at, std::function<void()> callback);
};

}  // namespace nqhalma
