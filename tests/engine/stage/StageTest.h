// A test with an empty scene on the stage.
#pragma once

#include "engine/Stage.h"
#include "support/EngineTest.h"

class StageTest : public EngineTest {
protected:
    using Phase = engine::PointerEvent::Phase;

    // A new scene takes the stage at the next frame, so one passes before the test begins. `scene`
    // is a plain pointer and keeps nothing alive once the scene is replaced.
    StageTest() {
        engine::replaceScene(scene);
        wait(kFrame);
    }

    static constexpr float kFrame = 0.02f;

    static void wait(float seconds) {
        // Stopping at half a frame absorbs the rounding of repeated subtraction: 0.48 gives 24
        // frames and 0 gives none.
        for (; seconds > kFrame / 2; seconds -= kFrame) engine::Stage::getInstance()->advance(kFrame);
    }

    static void point(Phase phase, engine::Vec2 location, int pointer = 0) {
        engine::Stage::getInstance()->queuePointer({phase, location, pointer});
        wait(kFrame);
    }

    static void tap(engine::Vec2 location) {
        point(Phase::Down, location);
        point(Phase::Up, location);
    }

    /// A plain node of that size.
    static engine::Node* box(engine::Size size = {100, 100}) {
        auto* node = engine::create<engine::Node>();
        node->setContentSize(size);
        return node;
    }

    engine::Scene* scene = engine::create<engine::Scene>();
    std::string events;
};
