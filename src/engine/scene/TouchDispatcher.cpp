/*
 * Queues a frame's pointer events and turns each into calls on the listeners that claimed its
 * pointer. A Down gathers candidates and settles the claims, Moves go to those claimants alone,
 * and an Up or a cancel ends the touch. A claim shares ownership of its listener, so a node that
 * gets a new one halfway finishes the touch with the old.
 */
#include "engine/scene/TouchDispatcher.h"

#include <algorithm>

#include "engine/graphics/DrawList.h"

namespace engine {

using Phase = PointerEvent::Phase;

// Down, Move, Move, Up of one pointer is left as Down, Up, and the Up's location then carries the
// whole distance.
void TouchDispatcher::queue(const PointerEvent& event) {
    std::erase_if(queued_, [&](const PointerEvent& earlier) {
        return earlier.pointer == event.pointer && earlier.phase == Phase::Move;
    });
    queued_.push_back(event);
}

std::vector<PointerEvent> TouchDispatcher::takeQueued() {
    return std::exchange(queued_, {});
}

void TouchDispatcher::dispatch(const PointerEvent& event, std::span<Node* const> roots) {
    switch (event.phase) {
        case Phase::Down: begin(event, roots); break;
        case Phase::Move: move(event); break;
        case Phase::Up: finish(event.pointer, &event.location); break;
    }
}

void TouchDispatcher::cancelAll() {
    queued_.clear();
    while (!touches_.empty()) finish(touches_.begin()->first, nullptr);
}

void TouchDispatcher::begin(const PointerEvent& event, std::span<Node* const> roots) {
    finish(event.pointer, nullptr);  // in case its last lift never arrived

    // Candidates are collected first and asked later, since a `began` may change the tree being
    // walked. Hidden nodes are included and only the clip is tested, so a listener must check for
    // itself that its node is shown and hit.
    std::vector<Claim> candidates;
    for (Node* root : roots) {
        root->visit({}, Node::Hidden::Include, [&](Node& node, const Placement& placement) {
            if (node.getTouchListener() && placement.clip.contains(event.location)) {
                candidates.push_back({&node, node.getTouchListener()});
            }
        });
    }
    // The visit goes in drawing order, and the topmost node is to be asked first.
    std::reverse(candidates.begin(), candidates.end());

    ActiveTouch active{.touch = {event.location, event.location, event.location}};
    for (const Claim& candidate : candidates) {
        // The `began` of an earlier candidate may have taken this node off the stage.
        if (!candidate.node->isOnStage() || !candidate.listener->began(active.touch)) continue;
        active.claims.push_back(candidate);
        if (candidate.listener->swallows) break;
    }
    touches_.emplace(event.pointer, std::move(active));
}

void TouchDispatcher::move(const PointerEvent& event) {
    const auto found = touches_.find(event.pointer);
    if (found == touches_.end()) return;

    auto& [touch, claims] = found->second;
    touch.previous = std::exchange(touch.location, event.location);
    for (const auto& [node, listener] : claims) {
        if (node->isOnStage() && listener->moved) listener->moved(touch);
    }
}

void TouchDispatcher::finish(std::int64_t pointer, const Vec2* liftedAt) {
    // Taken out of the map before any handler runs, so a handler that calls `cancelAll` does not
    // finish this touch twice.
    const auto entry = touches_.extract(pointer);
    if (!entry) return;

    auto& [touch, claims] = entry.mapped();
    if (liftedAt) touch.previous = std::exchange(touch.location, *liftedAt);
    for (const auto& [node, listener] : claims) {
        const auto& handler = liftedAt && node->isOnStage() ? listener->ended : listener->cancelled;
        if (handler) handler(touch);
    }
}

}  // namespace engine
