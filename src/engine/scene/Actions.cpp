/*
 * Builds actions out of closures in three stages: a factory stores plain values, `start` binds
 * them to a node and reads its state, and the step it returns is called with the seconds elapsed.
 * Gradual changes go through `tween`, which turns seconds into progress, and immediate ones
 * through `instant`. `Chain` plays sequences, spawns and endless repeats, and starts an action
 * only when the one before it has ended. Steps hold the node by plain reference or pointer, so it
 * must outlive them.
 */
#include "engine/scene/Actions.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "engine/core/Scheduler.h"
#include "engine/scene/Sprite.h"

namespace engine::actions {
namespace {

/// `start` takes the node and gives a function of the progress, which runs from 0 to 1.
template <class Start>
Action tween(float seconds, Start start) {
    return {seconds, [=](Node& node) -> Action::Step {
                return [seconds, apply = start(node)](double time) mutable {
                    // An action of no length goes straight to its end, which also avoids a
                    // division by zero.
                    apply(seconds > 0 ? static_cast<float>(time / seconds) : 1);
                };
            }};
}

// With a duration of 0 the first step is also the last, so the effect runs once per start.
Action instant(std::function<void(Node&)> effect) {
    return {0, [effect = std::move(effect)](Node& node) { return [effect, &node](double) { effect(node); }; }};
}

Action reversible(Action action, std::function<Action()> reverse) {
    action.reverse = std::move(reverse);
    return action;
}

// Bends the time that the inner step sees and leaves the duration as it was. The last call passes
// `duration` itself, so the end is exact even if the curve does not quite reach 1.
Action eased(Action action, std::function<double(double)> curve) {
    const double duration = action.duration;
    return {duration, [duration, action = std::move(action), curve = std::move(curve)](Node& node) {
                return [duration, curve, step = action.start(node)](double time) {
                    step(time < duration ? duration * curve(time / duration) : duration);
                };
            }};
}

Vec2 mix(Vec2 from, Vec2 to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

/// Plays actions one after another; several may pass within one step.
class Chain {
public:
    Chain(Node& node, std::vector<Action> actions, bool loops)
        : node_(&node), actions_(std::move(actions)), loops_(loops) {}

    // Takes the time since the chain began. With actions of 0.1 and 0.2 seconds, a call at 0.25
    // finishes the first with 0.1, starts the second and gives it 0.15. Once a chain that does not
    // loop is through, further calls do nothing.
    void operator()(double time) {
        while (index_ < actions_.size()) {
            const Action& action = actions_[index_];
            if (!step_) step_ = action.start(*node_);
            // The tolerance can end an action slightly early, which puts `startTime_` a little
            // ahead of `time`; the step must not see negative seconds.
            const double elapsed = std::max(time - startTime_, 0.0);
            if (elapsed < action.duration - Scheduler::kTimeTolerance) {
                step_(elapsed);
                return;
            }
            // Emptying `step_` makes the next pass call `start` again, so the next action, or the
            // same one in a loop, reads the node as it is by then.
            std::exchange(step_, nullptr)(action.duration);
            startTime_ += action.duration;
            if (++index_ == actions_.size() && loops_) index_ = 0;
        }
    }

private:
    Node* node_;
    std::vector<Action> actions_;
    bool loops_;
    std::size_t index_ = 0;
    double startTime_ = 0;
    Action::Step step_;
};

}  // namespace

Action moveTo(float seconds, Vec2 position) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.getPosition()](float done) { node.setPosition(mix(from, position, done)); };
    });
}

Action moveBy(float seconds, Vec2 offset) {
    const auto start = [=](Node& node) {
        // Counting from the start, not from the last step, ends exactly on the offset.
        return [=, &node, from = node.getPosition(), last = node.getPosition()](float done) mutable {
            // Takes in whatever else has moved the node since the last step. With an offset of 10
            // from 0, `last` is 5 halfway; if the node is then found at 8, `from` becomes 3 and
            // the move ends at 13.
            from = from + (node.getPosition() - last);
            last = from + offset * done;
            node.setPosition(last);
        };
    };
    // The reverse is a function, not a finished action, because each reverse has its own and
    // building them at once would never end.
    return reversible(tween(seconds, start), [=] { return moveBy(seconds, -offset); });
}

Action scaleTo(float seconds, float scale) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.getScale()](float done) { node.setScale(mix(from, {scale, scale}, done)); };
    });
}

Action scaleBy(float seconds, float factor) {
    const auto start = [=](Node& node) {
        return [=, &node, from = node.getScale()](float done) { node.setScale(mix(from, from * factor, done)); };
    };
    return reversible(tween(seconds, start), [=] { return scaleBy(seconds, 1 / factor); });
}

Action rotateTo(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) {
        // Restates the present angle as an equal one within 180 degrees of the target. From 350 to
        // 10 the remainder is 20, so `from` is -10 and the node turns 20 degrees onwards instead
        // of 340 back.
        const float from = degrees - std::remainder(degrees - node.getRotation(), 360.0f);
        return [=, &node](float done) { node.setRotation(std::lerp(from, degrees, done)); };
    });
}

Action rotateBy(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.getRotation()](float done) { node.setRotation(from + degrees * done); };
    });
}

Action flip(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) { return [=, &node](float done) { node.setFlip(degrees * done); }; });
}

Action fadeTo(float seconds, int opacity) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.getOpacity()](float done) {
            node.setOpacity(from + static_cast<int>(std::lround(static_cast<float>(opacity - from) * done)));
        };
    });
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action blink(float seconds, int count) {
    return tween(seconds, [=](Node& node) {
        // Each period is hidden in its first half and shown in its second: with a count of 2,
        // progress 0.3 gives 0.6, which is shown. The end needs its own test, since there the
        // remainder is 0 and the node would stay hidden.
        return [=, &node](float done) { node.setVisible(done >= 1 || std::fmod(done * count, 1.0f) >= 0.5f); };
    });
}

Action animate(Animation animation) {
    std::vector<Action> steps;
    for (std::string& frame : animation.frames) {
        // Run on a node that is not a `Sprite`, the cast throws `std::bad_cast`.
        steps.push_back(instant([name = std::move(frame)](Node& node) { dynamic_cast<Sprite&>(node).setFrame(name); }));
        steps.push_back(delay(animation.secondsPerFrame));
    }
    return sequence(std::move(steps));
}

Action delay(float seconds) {
    return tween(seconds, [](Node&) { return [](float) {}; });
}

Action call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) { callback(); });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> actions) {
    double duration = 0;
    for (const Action& action : actions) duration += action.duration;
    return {duration, [actions = std::move(actions)](Node& node) { return Chain(node, actions, false); }};
}

Action spawn(std::vector<Action> actions) {
    double duration = 0;
    for (const Action& action : actions) duration = std::max(duration, action.duration);
    return {duration, [actions = std::move(actions)](Node& node) {
                std::vector<Chain> tracks;
                tracks.reserve(actions.size());
                // A chain of one action ends it at its own duration and then ignores the calls
                // that go on for longer tracks.
                for (const Action& action : actions) tracks.emplace_back(node, std::vector{action}, false);
                return [tracks = std::move(tracks)](double time) mutable {
                    for (Chain& track : tracks) track(time);
                };
            }};
}

Action repeatForever(Action action) {
    // `Chain` loops until an action has time left, so one of no length would keep it from ever
    // returning.
    assert(action.duration > Scheduler::kTimeTolerance);
    return {std::numeric_limits<double>::infinity(),
            [action = std::move(action)](Node& node) { return Chain(node, {action}, true); }};
}

Action easeOut(Action action, float rate) {
    // At a rate of 2, a quarter of the time gives half of the progress; a rate of 1 changes
    // nothing.
    return eased(std::move(action), [rate](double done) { return std::pow(done, 1.0 / rate); });
}

Action easeBackOut(Action action) {
    return eased(std::move(action), [](double done) {
        constexpr double kOvershoot = 1.7;  // about a tenth beyond the end
        const double left = 1 - done;
        // Gives 0 at the start and 1 at the end. Halfway it is 1 + 0.25 * (1.7 - 1.35), or about
        // 1.09, already past the end.
        return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
    });
}

}  // namespace engine::actions
