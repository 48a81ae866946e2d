// The actions, to be composed like this:
//
//     using namespace engine::actions;
//     banner->runAction(sequence({scaleTo(0.1f, 1), delay(0.2f), removeSelf()}));
#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Action.h"

namespace engine {

/// Frames of the loaded sheets, each shown for the same time.
struct Animation {
    std::vector<std::string> frames;
    float secondsPerFrame = 0;
};

namespace actions {

Action moveTo(float seconds, Vec2 position);
/// Adds to whatever else moves the node meanwhile.
Action moveBy(float seconds, Vec2 offset);
Action scaleTo(float seconds, float scale);
Action scaleBy(float seconds, float factor);
/// Takes the shorter way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
/// Turns the node about its vertical axis like a card, from facing the player to `degrees`.
Action flip(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
Action fadeOut(float seconds);
/// Hides and shows the node `count` times.
Action blink(float seconds, int count);
/// For a sprite, which keeps the last frame.
Action animate(Animation animation);

Action delay(float seconds);
Action call(std::function<void()> callback);
Action show();
Action hide();
Action removeSelf();

Action sequence(std::vector<Action> actions);
/// All at once, for as long as the longest takes.
Action spawn(std::vector<Action> actions);
Action repeatForever(Action action);
/// Starts fast and slows down, the more the higher the rate.
Action easeOut(Action action, float rate);
/// Overshoots its end a little and comes back.
Action easeBackOut(Action action);

}  // namespace actions
}  // namespace engine
