// The records: pages side by side, first the one that resets them and then each mode's best score.
#pragma once

#include "engine/scene/Label.h"
#include "engine/widgets/PageView.h"
#include "games/nqsudoku/screens/Furniture.h"
#include "games/nqsudoku/screens/SlidingLayer.h"
#include "shared/HeldPictures.h"

namespace nqsudoku {

/// The two kinds of page, each with the number of its first.
enum class PAGE_INDEX { Reset, BestScores };

class RankLayer : public SlidingLayer {
public:
    bool init() override;
    void setPageIndex(PAGE_INDEX index);

    void layerMoveUp() override;
    void keyBackHandler() override;

private:
    void pageViewEvent();
    /// Drops the title in above the reset page, and hides it on the others.
    void showTitle();

    HeldPictures pictures_{kCardPicture};
    PAGE_INDEX pageIndex_ = PAGE_INDEX::BestScores;
    engine::PageView* pageView_ = nullptr;
    engine::Label* title_ = nullptr;
};

}  // namespace nqsudoku
