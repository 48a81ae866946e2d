/*
 * Shows one of two faces and runs the callback at touch-down, then repeats it from a timer while
 * the finger stays down. `closeListener` stops the timer for lifted and cancelled touches alike.
 */
#include "games/nqtetris/screens/LongPressButton.h"

using namespace engine;

namespace nqtetris {
namespace {

constexpr std::string_view kRepeatKey = "longPressLoop";
constexpr float kFirstRepeatSeconds = 0.5f;
constexpr float kRepeatSeconds = 0.1f;

}  // namespace

LongPressButton::LongPressButton(Node* normal, Node* pressed, std::function<void()> callback)
    : normal_(addChild(normal)), pressed_(addChild(pressed)), callback_(std::move(callback)) {
    updateButtonState(false);
    const auto letGo = [this](const Touch&) { closeListener(); };
    setTouchListener(
        {.began = [this](const Touch& touch) { return onTouchBegan(touch); }, .ended = letGo, .cancelled = letGo});
}

bool LongPressButton::onTouchBegan(const Touch& touch) {
    if (!normal_->containsWorldPoint(touch.location)) return false;
    updateButtonState(true);
    callback_();
    if (isLongPressActive_) {
        // Held for 0.75 seconds, the button acts four times: at once, then at 0.5, 0.6 and 0.7
        // seconds.
        scheduleAfter(kRepeatKey, kFirstRepeatSeconds, kRepeatSeconds, [this](float) { callback_(); });
    }
    return true;
}

void LongPressButton::closeListener() {
    updateButtonState(false);
    unschedule(kRepeatKey);
}

void LongPressButton::updateButtonState(bool isPressed) {
    normal_->setVisible(!isPressed);
    pressed_->setVisible(isPressed);
}

}  // namespace nqtetris
