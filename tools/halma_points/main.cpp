// Prints the shapes of halma's board as SVG, from the table by which the game places marbles and reads touches. Their
// origin is the board's lower-left corner.
#include <iostream>
#include <span>
#include <sstream>
#include <string>

#include "games/nqhalma/rules/CellPositions.h"

using namespace nqhalma;

namespace {

/// Which of a camp's cells are its corners.
constexpr int kCorners[] = {0, 6, 9};

std::string pointOf(Cell cell) {
    std::ostringstream text;
    text << positionOf(cell).x << ' ' << -positionOf(cell).y;
    return text.str();
}

void printAtEach(const std::string& id, const char* shape, std::span<const Cell> cells) {
    std::cout << "<g id='" << id << "'>\n";
    for (const Cell cell : cells) {
        std::cout << "<use href='" << shape << "' transform='translate(" << pointOf(cell) << ")'/>\n";
    }
    std::cout << "</g>\n";
}

void printLines() {
    std::cout << "<path id='lines' d='";
    for (const Cell cell : allBoardCells()) {
        for (const Cell next : {cell + Cell{1, 0}, cell + Cell{0, 1}, cell + Cell{1, 1}}) {
            if (isBoardCell(next)) std::cout << 'M' << pointOf(cell) << 'L' << pointOf(next);
        }
    }
    std::cout << "'/>\n";
}

/// Two triangles, each through every other tip.
void printStar() {
    std::cout << "<path id='star' d='";
    for (const int first : {0, 1}) {
        std::cout << 'M';
        for (int seat = first; seat < kSeatCount; seat += 2) std::cout << pointOf(kCamps[seat].front()) << ' ';
        std::cout << 'z';
    }
    std::cout << "'/>\n";
}

void printCamp(int seat) {
    std::cout << "<polygon id='camp-" << seat << "' points='";
    for (const int corner : kCorners) std::cout << pointOf(kCamps[seat][corner]) << ' ';
    std::cout << "'/>\n";
    printAtEach("marbles-" + std::to_string(seat), "pieces.svg#glass-marble", kCamps[seat]);
}

}  // namespace

int main() {
    std::cout << "<svg xmlns='http://www.w3.org/2000/svg'><defs>\n";
    printStar();
    printLines();
    printAtEach("holes", "pieces.svg#hole", allBoardCells());
    for (int seat = 0; seat < kSeatCount; ++seat) printCamp(seat);
    std::cout << "</defs></svg>\n";
}
