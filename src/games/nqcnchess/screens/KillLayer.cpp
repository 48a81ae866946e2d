/*
 * Shows the mate banner with a button that leads to the result and, against the computer, one that
 * takes the mate back.
 */
#include "games/nqcnchess/screens/KillLayer.h"

#include "games/nqcnchess/data/GameData.h"
#include "games/nqcnchess/screens/GameLayer.h"
#include "games/nqcnchess/screens/WorldManager.h"

namespace nqcnchess {
namespace {

constexpr engine::Vec2 kButtonPlace{0.5f, 0.3f};
constexpr float kButtonGap = 30;

}  // namespace

bool KillLayer::init() {
    if (!Dialog::init({.dim = kUsualDim})) return false;

    place(this, stampedBanner("str_kill.png"));

    auto* ok = addChoice(this, kWideButton, "str_pause_ok.png", kButtonPlace, [this] { onOK(); });
    if (GameData::getInstance()->getgetVSAI()) {
        auto* retract = addChoice(this, kWideButton, "str_pause_retrace.png", kButtonPlace, [this] { onRetract(); });
        // Both buttons were made on one point; this puts OK above the other, its own height and
        // the gap apart.
        moveApart(retract, ok, {0, ok->getContentSize().height + kButtonGap});
    }
    return true;
}

void KillLayer::onRetract() {
    // Retracting needs the human's turn. When the human gave mate it is the computer's, and the
    // button acts as OK.
    if (!WorldManager::getInstance()->canRetract()) return onOK();
    GameLayer::getInstance()->onBackspace();
    onClose();
}

}  // namespace nqcnchess
