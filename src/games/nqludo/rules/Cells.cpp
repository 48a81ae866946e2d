/*
 * Builds the table from cell numbers to places on the picture out of straight runs, each given by
 * a first point and a step. The ring is laid first and numbered by counting; then each colour adds
 * its takeoff cell, home column and hangar slots under their own numbers. The tables are read by
 * position, so the order of their entries matters.
 */
#include "games/nqludo/rules/Cells.h"

namespace nqludo {
namespace {

/// Cells in a straight line.
struct Run {
    int length;
    BoardPoint first;
    BoardPoint step;
};

// The lengths make 4 + 4 + 5 for each quarter, 13 * 4 = 52 in all, and must keep adding up to
// kRingLength.
constexpr Run kRing[] = {
    {4, {0.3f, 0.07f}, {0, 0.062f}},    // green enters
    {4, {0.25f, 0.3f}, {-0.064f, 0}},   //
    {5, {0.06f, 0.37f}, {0, 0.066f}},   //
    {4, {0.056f, 0.7f}, {0.064f, 0}},   // red enters
    {4, {0.3f, 0.75f}, {0, 0.064f}},    //
    {5, {0.37f, 0.94f}, {0.064f, 0}},   //
    {4, {0.7f, 0.94f}, {0, -0.065f}},   // yellow enters
    {4, {0.75f, 0.7f}, {0.064f, 0}},    //
    {5, {0.94f, 0.63f}, {0, -0.065f}},  //
    {4, {0.943f, 0.3f}, {-0.064f, 0}},  // blue enters
    {4, {0.7f, 0.25f}, {0, -0.063f}},   //
    {5, {0.625f, 0.068f}, {-0.064f, 0}},
};

/// What belongs to one colour.
struct Quarter {
    BoardPoint takeoff;
    BoardPoint hangarCenter;
    Run home;
};

constexpr Quarter kQuarters[kSeatCount] = {
    {{0.24f, 0.04f}, {0.121f, 0.133f}, {kHomeLength, {0.5f, 0.13f}, {0, 0.061f}}},
    {{0.04f, 0.765f}, {0.121f, 0.88f}, {kHomeLength, {0.12f, 0.5f}, {0.062f, 0}}},
    {{0.755f, 0.96f}, {0.87f, 0.88f}, {kHomeLength, {0.5f, 0.88f}, {0, -0.061f}}},
    {{0.96f, 0.235f}, {0.87f, 0.133f}, {kHomeLength, {0.88f, 0.5f}, {-0.062f, 0}}},
};

constexpr BoardPoint kSlotOffsets[kPlanesPerSeat] = {
    {-0.048f, -0.045f}, {0.048f, -0.045f}, {-0.048f, 0.045f}, {0.048f, 0.045f}};

BoardPoint moved(BoardPoint from, BoardPoint step, int times = 1) {
    return {from.x + step.x * static_cast<float>(times), from.y + step.y * static_cast<float>(times)};
}

}  // namespace

std::map<int, BoardPoint> cellPoints() {
    std::map<int, BoardPoint> points;
    const auto lay = [&points](int firstCell, const Run& run) {
        for (int i = 0; i < run.length; ++i) points[firstCell + i] = moved(run.first, run.step, i);
    };

    // The map's size is the next free number only while it holds nothing but the ring: the first
    // run gets 0 to 3 and the second starts at 4. The colours' cells must therefore be added
    // afterwards.
    for (const Run& run : kRing) lay(static_cast<int>(points.size()), run);
    for (const GAME_COLOR color : kColors) {
        const Quarter& quarter = kQuarters[color];
        points[takeoffCell(color)] = quarter.takeoff;
        lay(homeCell(color, 0), quarter.home);
        for (int plane = 0; plane < kPlanesPerSeat; ++plane) {
            points[hangarCell(color, plane)] = moved(quarter.hangarCenter, kSlotOffsets[plane]);
        }
    }
    return points;
}

}  // namespace nqludo
