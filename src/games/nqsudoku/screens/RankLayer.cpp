/*
 * Puts the reset page and one score page per mode into a page view, under a title that belongs to
 * the reset page alone. pageIndex_ holds the kind of page in view: setPageIndex sets it from
 * outside and pageViewEvent follows the player's turns. showTitle reads it, so it has to be up to
 * date before that call.
 */
#include "games/nqsudoku/screens/RankLayer.h"

#include "engine/scene/Actions.h"
#include "games/nqsudoku/screens/HighScoreLayer.h"
#include "games/nqsudoku/screens/MainScene.h"
#include "games/nqsudoku/screens/ResetLayer.h"
#include "games/nqsudoku/screens/Sounds.h"

using namespace engine;
using namespace engine::actions;

namespace nqsudoku {
namespace {

constexpr Vec2 kTitlePlace{0.95f, 0.95f};
constexpr Vec2 kTitleDropsFrom{0.95f, 1.2f};

void onReturn() {
    MainScene::running()->popLayer();
}

}  // namespace

bool RankLayer::init() {
    pageView_ = addChild(create<PageView>(kWindowSize));
    // The reset page must be added first: pageViewEvent takes page 0 for it, and setPageIndex uses
    // the enum's value as a page number.
    pageView_->addPage(create<ResetLayer>());
    for (const GAME_MODE mode : kModes) pageView_->addPage(create<HighScoreLayer>(mode));
    pageView_->setTurnHandler([this] { pageViewEvent(); });

    addReturnButton(this, onReturn);

    title_ = addChild(anchored(localLabel("info_scroll_title_0", lettering(80, kTitleTeal)), {1, 0.5f}));
    title_->setVisible(false);
    // The banner's point is a little ahead of the first letter, and its other end is outside the window.
    place(title_, anchored(sprite("bg_banner.png"), {0.14f, 0.5f}), {0, 0.5f}, -1);

    auto* advice =
        place(this, anchored(localLabel("info_scroll", lettering(30, {129, 167, 167})), {0.5f, 0}), {0.5f, 0.1f});
    place(advice, sprite("bg_scroll.png"), kCenter, -1);
    addLogo(this);
    return true;
}

void RankLayer::setPageIndex(PAGE_INDEX index) {
    pageIndex_ = index;
    pageView_->jumpToPage(static_cast<int>(index));
}

void RankLayer::layerMoveUp() {
    SlidingLayer::layerMoveUp();
    // This has to follow the base call, whose slideTo stops all actions on this layer and would
    // cancel the wait.
    runAction(sequence({delay(kSlideSeconds), call([this] { showTitle(); })}));
}

void RankLayer::keyBackHandler() {
    NqSoundEngine::playGameEffect(kButtonEffect);
    onReturn();
}

void RankLayer::pageViewEvent() {
    const PAGE_INDEX index = pageView_->getCurrentPage() == 0 ? PAGE_INDEX::Reset : PAGE_INDEX::BestScores;
    // Going from page 1 to page 2 gives BestScores both times, so it ends here without a sound.
    if (std::exchange(pageIndex_, index) == index) return;
    showTitle();
    NqSoundEngine::playGameEffect(kSwipeEffect);
}

void RankLayer::showTitle() {
    title_->setVisible(pageIndex_ == PAGE_INDEX::Reset);
    if (!title_->isVisible()) return;
    // A drop still under way would otherwise go on moving the title against the new one.
    title_->stopAllActions();
    title_->setPosition(kWindowSize.at(kTitleDropsFrom));
    title_->runAction(moveTo(kSlideSeconds, kWindowSize.at(kTitlePlace)));
}

}  // namespace nqsudoku
