// A game's help as a dialog: four pages in a recess of the panel, an arrow at each side, and a close button. The game's
// sheets supply "help_shadow.png" (the recess), "help_array_left.png", "help_array_right.png" and the pages.
#pragma once

#include <string>
#include <string_view>

#include "shared/Dialog.h"
#include "shared/KeyBackListener.h"

class HelpPager;

class HelpDialog : public Dialog, public KeyBackListener {
public:
    void KeyBackHandler() final;

protected:
    struct Style {
        std::string_view panel;
        std::string_view title;  ///< Shown in the interface language.
        std::string_view closeButton;
        std::string_view buttonSound;
        float arrowInset = 0;  ///< From the panel's edges to the arrows' centres, as a fraction of its width.
    };

    using Dialog::Dialog;
    using Dialog::init;
    bool init(const Style& style);

    /// After the sound of the close button or the back key.
    virtual void onClose() { removeFromParent(); }

private:
    void onLeft();
    void onRight();

    std::string buttonSound_;
    HelpPager* pager_ = nullptr;
};
