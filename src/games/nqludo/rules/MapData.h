// The route of each colour, from its takeoff cell round the ring and up its home column, and how a roll moves a plane
// along it. It knows nothing of players or of the screen.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "games/nqludo/rules/GameTypes.h"

namespace nqludo {

struct CellData {
    int cellId = 0;
    GAME_COLOR color = kRed;
    int flyTo = -1;  ///< The route index that its shortcut leads to, if it has one.

    bool hasShortcut() const { return flyTo >= 0; }
};

struct FlyRoute {
    std::vector<int> cellIds;  ///< In the order in which they are passed, without the starting cell. Never empty.
    int routeIndex = kInHangar;
};

class MapData {
public:
    static const MapData* getInstance();

    /// Where a roll takes a plane, and every cell it passes on the way. A plane in its hangar is launched by any roll.
    FlyRoute getFlyRoute(GAME_COLOR color, int routeIndex, std::span<const int> blocked, int die) const;
    static bool isAtRouteTerminal(int routeIndex) { return routeIndex == kGoalIndex; }
    CellData getCellDataAtIndex(GAME_COLOR color, int routeIndex) const { return routes_[color].at(routeIndex); }

private:
    MapData() { initMapData(); }
    void initMapData();

    std::array<std::array<CellData, kGoalIndex + 1>, kSeatCount> routes_;
};

}  // namespace nqludo
