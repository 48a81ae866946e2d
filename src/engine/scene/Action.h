// Something that a node does over time. An action is a description and a plain value: it can be copied, composed and
// run on any number of nodes. Actions.h has the ones that screens use.
#pragma once

#include <functional>
#include <utility>

namespace engine {

class Node;

struct Action {
    /// Brings the node to a moment of the action. The seconds never fall, and the last call has exactly `duration`.
    using Step = std::function<void(double seconds)>;

    double duration = 0;
    std::function<Step(Node&)> start;  ///< Reads the node as it stands when the action's turn comes.
    std::function<Action()> reverse;   ///< The action that undoes this one. Only `moveBy` and `scaleBy` have one.
};

/// The controls of a running action.
struct Playback {
    float speed = 1;  ///< Seconds of the action per second of play.
};

}  // namespace engine
