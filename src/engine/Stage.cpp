#include "engine/Stage.h"

#include "engine/core/Clock.h"
#include "engine/core/Errand.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scheduler.h"
#include "engine/graphics/DrawList.h"

namespace engine {

Stage::Stage() : overlay_(create<Layer>()) {
    overlay_->enter();
}

void Stage::replaceScene(Scene* scene) {
    if (scene) next_ = scene;
}

void Stage::advance(float seconds) {
    Clock::advance(seconds);
    if (next_) {
        endRunningScene();
        running_ = std::exchange(next_, nullptr);
        running_->enter();
    }
    // Under the virtual clock what other threads were asked for is posted before the frame takes it.
    Errand::awaitAll();
    runPostedTasks();
    Scheduler::advance(seconds);
    deliverInput();
    drainAutoreleasePool();
}

void Stage::draw(DrawList& list) const {
    list.clear();
    visit(Node::Hidden::Skip, [&list](const Node& node, const Placement& placement) { node.draw(list, placement); });
}

void Stage::visit(Node::Hidden hidden, const Node::Visitor& visitor) const {
    for (Node* root : getRoots()) root->visit({}, hidden, visitor);
}

void Stage::quit() {
    // A scene that has asked for the next one has done its leaving, and may have undone what it would keep.
    if (running_ && !next_) running_->onQuit();
}

void Stage::clear() {
    overlay_->removeAllChildren();
    endRunningScene();
    if (next_) next_->cleanup();
    next_ = nullptr;
}

std::vector<Node*> Stage::getRoots() const {
    if (!running_) return {overlay_};
    return {running_, overlay_};
}

void Stage::endRunningScene() {
    touches_.cancelAll();
    if (!running_) return;
    running_->exit();
    running_->cleanup();
    Scheduler::sweep();
    running_ = nullptr;
    drainAutoreleasePool();
}

void Stage::deliverInput() {
    for (const PointerEvent& event : touches_.takeQueued()) {
        if (!next_) touches_.dispatch(event, getRoots());
    }
    if (std::exchange(isBackKeyQueued_, false) && !next_) {
        touches_.cancelAll();  // a button that is held must not fire beneath the dialog that the key opens
        deliverBackKey();
    }
}

void Stage::deliverBackKey() const {
    std::function<void()> topmost;
    visit(Node::Hidden::Include, [&topmost](const Node& node, const Placement&) {
        if (node.isOnStage() && node.getBackKeyHandler()) topmost = node.getBackKeyHandler();
    });
    if (topmost) topmost();
}

}  // namespace engine
