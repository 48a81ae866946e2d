// What is on screen, and the frame that moves it on. It needs no window: the main loop and the tests drive it alike.
#pragma once

#include "engine/core/Singleton.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TouchDispatcher.h"

namespace engine {

class Stage : public Singleton<Stage> {
public:
    Stage();

    /// Null before the first frame.
    Scene* getRunningScene() const { return running_; }
    /// At the next frame the running scene exits and is destroyed, and then this one enters; no input is taken
    /// meanwhile. A null scene, which is what a failed `create` gives, leaves the running one in place.
    void replaceScene(Scene* scene);
    /// A layer above every scene that outlasts them, and is the first to be offered touches and the back key.
    Layer* getOverlay() const { return overlay_; }

    // Input is delivered by the next frame.
    void queuePointer(const PointerEvent& event) { touches_.queue(event); }
    void queueBackKey() { isBackKeyQueued_ = true; }
    void cancelTouches() { touches_.cancelAll(); }

    /// One frame: the change of scene, posted tasks, timers and actions, input, and last the autorelease pool.
    void advance(float seconds);
    void draw(DrawList& list) const;
    /// Visits all that is on screen, in drawing order.
    void visit(Node::Hidden hidden, const Node::Visitor& visitor) const;

    /// The program ends: the running scene keeps what it would keep on leaving, unless it is already on its way out.
    void quit();
    /// Takes everything off the stage.
    void clear();

private:
    std::vector<Node*> getRoots() const;
    void endRunningScene();
    void deliverInput();
    void deliverBackKey() const;

    Ref<Scene> running_;
    Ref<Scene> next_;
    Ref<Layer> overlay_;
    TouchDispatcher touches_;
    bool isBackKeyQueued_ = false;
};

inline Scene* runningScene() {
    return Stage::getInstance()->getRunningScene();
}

inline void replaceScene(Scene* scene) {
    Stage::getInstance()->replaceScene(scene);
}

}  // namespace engine
