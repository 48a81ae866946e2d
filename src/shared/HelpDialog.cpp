/*
 * Lays out the help panel and passes the arrows' taps to the pager. The close button and the back
 * key share KeyBackHandler, so both make the same sound and end in onClose, which a derived dialog
 * may override.
 */
#include "shared/HelpDialog.h"

#include "shared/Buttons.h"
#include "shared/HelpPager.h"
#include "shared/Layout.h"
#include "shared/NqSoundEngine.h"

using namespace engine;

namespace {

constexpr int kPageCount = 4;
constexpr int kMenuZOrder = 2;

}  // namespace

bool HelpDialog::init(const Style& style) {
    if (!Dialog::init({.entrance = Entrance::Pop})) return false;
    buttonSound_ = style.buttonSound;

    auto* panel = addPanel(style.panel);
    // The arrows overlap the pages, which would otherwise take their touches.
    menuOf(panel, kMenuZOrder);
    addButton(panel, {style.closeButton}, {0.86f, 0.91f}, [this] { KeyBackHandler(); });
    addButton(panel, {"help_array_left.png"}, {style.arrowInset, 0.48f}, [this] { onLeft(); });
    // The arrows mirror each other: an inset of 0.1 puts them at 0.1 and 0.9 of the panel's width.
    addButton(panel, {"help_array_right.png"}, {1 - style.arrowInset, 0.48f}, [this] { onRight(); });
    place(panel, localSprite(style.title), {0.5f, 0.91f});

    auto* recess = place(panel, sprite("help_shadow.png"), {0.5f, 0.45f});
    const Size room = recess->getContentSize();
    // The pager is anchored at its lower left, so 0.015 leaves equal margins beside a width of
    // 0.97: 0.015 + 0.97 + 0.015 = 1.
    pager_ = place(recess, create<HelpPager>(Size{0.97f * room.width, room.height}, kPageCount), {0.015f, 0.01f});
    return true;
}

void HelpDialog::KeyBackHandler() {
    NqSoundEngine::playGameEffect(buttonSound_);
    // Last, because it may remove the dialog and buttonSound_ with it.
    onClose();
}

void HelpDialog::onLeft() {
    NqSoundEngine::playGameEffect(buttonSound_);
    pager_->showPrevious();
}

void HelpDialog::onRight() {
    NqSoundEngine::playGameEffect(buttonSound_);
    pager_->showNext();
}
