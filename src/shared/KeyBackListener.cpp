/*
 * Sends the back key to a popup of the running scene, which is looked up anew at each press, or
 * else to the screen's own action.
 */
#include "shared/KeyBackListener.h"

#include "engine/Stage.h"

using namespace engine;

namespace {

Node* findPopup(PopupOrder order) {
    Node* popup = nullptr;
    for (Node* child : runningScene()->getChildren()) {
        // With popups A and B in child order, LastOpened ends on B; any other order keeps A.
        if (child->getTag() == kPopupTag && (!popup || order == PopupOrder::LastOpened)) popup = child;
    }
    return popup;
}

}  // namespace

void routeBackKey(Node* screen, std::function<void()> otherwise, PopupOrder order) {
    screen->setBackKeyHandler([otherwise = std::move(otherwise), order] {
        // The cast of a null popup is null too, so having none leads to otherwise.
        if (auto* listener = dynamic_cast<KeyBackListener*>(findPopup(order))) {
            listener->KeyBackHandler();
        } else {
            otherwise();
        }
    });
}
