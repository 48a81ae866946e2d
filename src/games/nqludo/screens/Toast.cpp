/*
 * Shows the text on a translucent box in the running scene, where the box removes itself after its
 * actions. It is found again by its tag alone, so a new message can take the old one's place
 * without a pointer being kept.
 */
#include "games/nqludo/screens/Toast.h"

#include "engine/Stage.h"
#include "engine/scene/Actions.h"
#include "games/nqludo/screens/Resources.h"
#include "shared/Layout.h"

using namespace engine;

namespace nqludo {
namespace {

constexpr int kToastTag = 1;
constexpr int kOpacity = 200;
constexpr float kStillSeconds = 0.5f;
constexpr float kFadeSeconds = 1;

}  // namespace

void Toast::showToast(std::string_view text) {
    if (Node* shown = runningScene()->getChildByTag(kToastTag)) shown->removeFromParent();
    runningScene()->addChild(create<Toast>(text), kAboveDialogs)->setTag(kToastTag);
}

Toast::Toast(std::string_view text) : ColorLayer(kBlack, kOpacity) {
    Label* words = label(text, {.size = 30, .maxLineWidth = kWindowSize.width});
    setContentSize({1.1f * words->getContentSize().width, 1.6f * words->getContentSize().height});
    setPosition(kWindowSize.at({0.5f, 0.3f}) - getContentSize().at(kCenter));
    place(this, words);

    using namespace actions;
    const Action fade = sequence({delay(kStillSeconds), fadeOut(kFadeSeconds)});
    words->runAction(fade);
    runAction(fade);
    // The removal stands last, after 0.5 + 1 seconds like the fade, so the box leaves the scene
    // only once it can no longer be seen.
    runAction(sequence({delay(kStillSeconds), moveBy(kFadeSeconds, kWindowSize.at({0, 0.1f})), removeSelf()}));
}

}  // namespace nqludo
