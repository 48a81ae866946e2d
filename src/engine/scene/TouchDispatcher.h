// Collects what the pointers do during a frame and hands it to the listeners of a tree of nodes.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

struct PointerEvent {
    enum class Phase { Down, Move, Up };

    Phase phase;
    Vec2 location;
    std::int64_t pointer = 0;  ///< Tells the fingers and the mouse apart.
};

class TouchDispatcher {
public:
    /// A move gives way to whatever its pointer does next in the same frame. A mouse always lifts where it last moved,
    /// so without this a flick would look like a finger that had stopped.
    void queue(const PointerEvent& event);
    std::vector<PointerEvent> takeQueued();

    /// `roots` are in drawing order.
    void dispatch(const PointerEvent& event, std::span<Node* const> roots);
    void cancelAll();

private:
    struct Claim {
        Ref<Node> node;
        std::shared_ptr<const TouchListener> listener;
    };

    struct ActiveTouch {
        Touch touch;
        std::vector<Claim> claims;
    };

    void begin(const PointerEvent& event, std::span<Node* const> roots);
    void move(const PointerEvent& event);
    void finish(std::int64_t pointer, const Vec2* liftedAt);

    std::vector<PointerEvent> queued_;
    std::map<std::int64_t, ActiveTouch> touches_;
};

}  // namespace engine
