#include "games/nqludo/rules/MapData.h"

#include <algorithm>

#include "games/nqludo/rules/Cells.h"

namespace nqludo {
namespace {

constexpr int kShortcutStart = 18;
constexpr int kShortcutEnd = 30;
/// From a cell of the ring to the next of its colour.
constexpr int kJumpLength = kSeatCount;

}  // namespace

const MapData* MapData::getInstance() {
    static const MapData kInstance;
    return &kInstance;
}

void MapData::initMapData() {
    for (const GAME_COLOR color : kColors) {
        auto& route = routes_[color];
        route[kTakeoffIndex] = {takeoffCell(color), color};
        const int entry = color * kRingLength / kSeatCount;
        for (int index = 1; index <= kLastRingIndex; ++index) {
            const int cellId = (entry + index - 1) % kRingLength;
            route[index] = {cellId, ringColor(cellId)};
        }
        route[kShortcutStart].flyTo = kShortcutEnd;
        for (int step = 0; step < kHomeLength; ++step)
            route[kLastRingIndex + 1 + step] = {homeCell(color, step), color};
    }
}

FlyRoute MapData::getFlyRoute(GAME_COLOR color, int routeIndex, std::span<const int> blocked, int die) const {
    FlyRoute flight{.routeIndex = routeIndex};
    const auto here = [&] { return getCellDataAtIndex(color, flight.routeIndex); };
    const auto goTo = [&](int index) {
        flight.routeIndex = index;
        flight.cellIds.push_back(here().cellId);
    };

    if (routeIndex == kInHangar) {
        goTo(kTakeoffIndex);
        return flight;
    }

    // Forward until the goal or a block turns the plane round, and back with the steps that are left.
    int stepsLeft = die;
    while (stepsLeft > 0 && !isAtRouteTerminal(flight.routeIndex)) {
        goTo(flight.routeIndex + 1);
        --stepsLeft;
        if (routeIndex < kLastRingIndex && std::ranges::count(blocked, here().cellId) > 0) break;
    }
    if (stepsLeft > 0) {
        for (; stepsLeft > 0 && flight.routeIndex > kTakeoffIndex; --stepsLeft) goTo(flight.routeIndex - 1);
        return flight;
    }

    // Its own colour earns it one jump, and the shortcut before or after that.
    if (flight.routeIndex < kLastRingIndex && here().color == color) {
        if (here().hasShortcut()) goTo(here().flyTo);
        goTo(flight.routeIndex + kJumpLength);
        if (here().hasShortcut()) goTo(here().flyTo);
    }
    return flight;
}

}  // namespace nqludo
