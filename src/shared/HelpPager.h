// The pages of a game's help, turned by a drag or by the arrows beside it. It is anchored at its lower left.
#pragma once

#include "engine/widgets/PageView.h"
#include "shared/HelpPage.h"

class HelpPager : public engine::PageView {
public:
    HelpPager(engine::Size size, int pageCount) : PageView(size) {
        for (int index = 0; index < pageCount; ++index) addPage(engine::create<HelpPage>(index, size));
    }

    // Neither goes past the end.
    void showPrevious() { scrollToPage(getCurrentPage() - 1); }
    void showNext() { scrollToPage(getCurrentPage() + 1); }
};
