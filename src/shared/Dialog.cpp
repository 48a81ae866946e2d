/*
 * Sets up what dialogs have in common. A derived dialog calls init first, which stores the
 * entrance, and then addPanel, which reads it.
 */
#include "shared/Dialog.h"

#include "engine/scene/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "shared/KeyBackListener.h"
#include "shared/Layout.h"

using namespace engine;

namespace {

constexpr float kPopSeconds = 0.4f;
constexpr float kGrowSeconds = 0.3f;

}  // namespace

bool Dialog::init(const Look& look) {
    if (!Layer::init()) return false;
    entrance_ = look.entrance;
    addChild(create<ColorLayer>(kBlack, look.dim), -1);
    swallowTouches();
    // This cannot move to the constructor: there the cast would not yet see the derived class's
    // KeyBackListener.
    if (dynamic_cast<KeyBackListener*>(this)) setTag(kPopupTag);
    return true;
}

Sprite* Dialog::addPanel(std::string_view name, Vec2 at) {
    // A file is loaded before the sprite is made from it.
    if (isFileName(name)) pictures_.add(name);
    auto* panel = place(this, sprite(name), at);
    if (entrance_ != Entrance::None) {
        using namespace actions;
        panel->setScale(0);
        panel->runAction(entrance_ == Entrance::Pop ? easeBackOut(scaleTo(kPopSeconds, 1)) : scaleTo(kGrowSeconds, 1));
    }
    return panel;
}

void Dialog::onTouchOutside(const Node* panel, std::function<void()> callback) {
    setTouchListener({.began = [](const Touch&) { return true; },
                      .ended =
                          [panel, callback = std::move(callback)](const Touch& touch) {
                              if (!panel->containsWorldPoint(touch.location)) callback();
                          }});
}
