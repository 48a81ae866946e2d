// A game's rules, on pages that are turned by a drag or by the arrows. The game goes on beneath it.
#pragma once

#include "shared/Dialog.h"
#include "shared/HelpPager.h"
#include "shared/KeyBackListener.h"

namespace duel {

class HelpLayer : public Dialog, public KeyBackListener {
public:
    void KeyBackHandler() override { onClose(); }

protected:
    struct Book {
        int pageCount;
        float panelY;  ///< A fraction of the window's height; the rest are fractions of the panel's size.
        float crestY;
        float titleY;
        float pageWidth;
    };

    /// Holds the sheets with the pages.
    HelpLayer(std::initializer_list<std::string_view> sheets) : Dialog(sheets) {}

    using Dialog::init;
    bool init(const Book& book);

private:
    void onClose();
    void onLeft();
    void onRight();

    HelpPager* pager_ = nullptr;
};

}  // namespace duel
