// The rules of ludo on four pages.
#pragma once

#include "games/nqludo/screens/Resources.h"
#include "shared/HelpDialog.h"
#include "shared/HelpPage.h"

namespace nqludo {

using HelpPage = ::HelpPage;

// Supplies only ludo's pictures and click sound; everything the dialog does comes from
// `HelpDialog`.
class HelpLayer : public HelpDialog {
public:
    HelpLayer() : HelpDialog({"res/ludo/pic/help_0.plist", "res/ludo/pic/help_1.plist"}) {}

    // Takes no arguments, so that `openDialog<HelpLayer>()` can make the layer, and hands the base
    // its overload that wants a `Style`.
    bool init() override {
        return HelpDialog::init(Style{.panel = kLargePanel,
                                      .title = "str_help.png",
                                      .closeButton = "btn_help_close.png",
                                      .buttonSound = kButtonSound,
                                      .arrowInset = 0.07f});
    }
};

}  // namespace nqludo
