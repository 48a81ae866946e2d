/*
 * Builds a digit key from one picture in two tints and lays a digit, a count and two marks over
 * it. The three overlays that change are made once, start hidden and are then only shown or
 * hidden.
 */
#include "games/nqsudoku/screens/NumberButton.h"

#include "games/nqsudoku/screens/Furniture.h"
#include "shared/NqTools.h"

using namespace engine;

namespace nqsudoku {
namespace {

constexpr int kCountZ = 2;

Sprite* keyPicture(Color tint) {
    auto* picture = sprite("btn_number_bg.png");
    picture->setColor(tint);
    return picture;
}

}  // namespace

NumberButton::NumberButton(int number, Callback callback)
    : MenuItemSprite(keyPicture(kWhite), keyPicture(kGrey), std::move(callback)) {
    place(this, digitLabel(number));
    count_ = place(this, label("", lettering(30, kBlack)), {0.5f, 0}, kCountZ);
    hideNumberCount();
    noteMark_ = addMark();
    hintMark_ = addMark();
}

void NumberButton::showNumberCount(int count) {
    count_->setText(NqTools::nqIntToStr(count));
    count_->setVisible(true);
}

// Both marks get the same picture and place, so they look alike. They are separate nodes so that
// hiding the hint leaves a note mark showing.
Node* NumberButton::addMark() {
    auto* mark = place(this, sprite("select_number.png"), {0.5f, 0.54f});
    mark->setVisible(false);
    return mark;
}

}  // namespace nqsudoku
