// Prints the geometry of ludo's board as SVG, from the routes and positions that the game itself uses. The shapes that
// it places, and all colours, are in assets/ludo/board.svg.
#include <fmt/core.h>

#include <cmath>
#include <numbers>
#include <string_view>

#include "games/nqludo/rules/Cells.h"
#include "games/nqludo/rules/MapData.h"

using namespace nqludo;

namespace {

constexpr float kBoardSize = 730;

struct Point {
    float x;
    float y;  ///< Downward.
};

Point pointOf(int cellId) {
    static const auto kPoints = cellPoints();
    const BoardPoint point = kPoints.at(cellId);
    return {point.x * kBoardSize, (1 - point.y) * kBoardSize};
}

Point pointOf(GAME_COLOR color, int routeIndex) {
    return pointOf(MapData::getInstance()->getCellDataAtIndex(color, routeIndex).cellId);
}

Point midway(Point a, Point b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

/// The clockwise angle that turns a shape which points up to point from `from` to `to`.
float heading(Point from, Point to) {
    return std::atan2(to.x - from.x, from.y - to.y) * 180 / std::numbers::pi_v<float>;
}

void put(std::string_view shape, Point at, float degrees = 0) {
    fmt::print(R"svg(<use href="board.svg#{}" transform="translate({:.1f} {:.1f}) rotate({:.0f})"/>)svg", shape, at.x,
               at.y, degrees);
}

void line(std::string_view name, GAME_COLOR color, Point from, Point to) {
    fmt::print(R"(<path id="{}-{}" d="M{:.1f} {:.1f}L{:.1f} {:.1f}"/>)", name, static_cast<int>(color), from.x, from.y,
               to.x, to.y);
}

void printRing() {
    fmt::print(R"(<polygon id="ring" points=")");
    for (int cellId = 0; cellId < kRingLength; ++cellId)
        fmt::print("{:.1f},{:.1f} ", pointOf(cellId).x, pointOf(cellId).y);
    fmt::print(R"("/>)");
}

void printLanes(GAME_COLOR color) {
    line("runway", color, pointOf(color, kTakeoffIndex), pointOf(color, kTakeoffIndex + 1));
    line("home-lane", color, pointOf(color, kLastRingIndex), pointOf(color, kGoalIndex));
    for (int index = 0; index <= kGoalIndex; ++index) {
        const CellData cell = MapData::getInstance()->getCellDataAtIndex(color, index);
        if (cell.hasShortcut()) line("shortcut", color, pointOf(cell.cellId), pointOf(color, cell.flyTo));
    }
}

void printCells(GAME_COLOR color) {
    fmt::print(R"(<g id="cells-{}">)", static_cast<int>(color));
    put("hangar", midway(pointOf(hangarCell(color, 0)), pointOf(hangarCell(color, kPlanesPerSeat - 1))));
    for (int plane = 0; plane < kPlanesPerSeat; ++plane) put("slot", pointOf(hangarCell(color, plane)));

    // A colour's own route passes every cell of that colour, and each of them points the way on.
    for (int index = kTakeoffIndex; index < kGoalIndex; ++index) {
        const CellData cell = MapData::getInstance()->getCellDataAtIndex(color, index);
        if (cell.color != color) continue;
        const Point at = pointOf(cell.cellId);
        const Point next = pointOf(color, cell.hasShortcut() ? cell.flyTo : index + 1);
        const char* ringPicture = cell.hasShortcut() ? "shortcut-start" : "cell";
        put(index == kTakeoffIndex ? "takeoff" : ringPicture, at, heading(at, next));
    }
    put("goal", pointOf(color, kGoalIndex));
    fmt::print("</g>\n");
}

}  // namespace

int main() {
    fmt::print(R"(<svg xmlns="http://www.w3.org/2000/svg"><defs>)");
    printRing();
    for (const GAME_COLOR color : kColors) {
        printLanes(color);
        printCells(color);
    }
    fmt::print("</defs></svg>\n");
}
