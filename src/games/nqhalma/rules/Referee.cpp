/*
 * Keeps a copy of the game record beside a grid of colours and carries both from move to move. A
 * turn goes through moveChess, which shifts the marble, updates the seat's headway and may give it
 * a place. Then turnToNextPlayer picks the next seat, counts the rounds and checks what that seat
 * owes. Questions such as getHomeLimits and isInARut read what these two have stored for the seat
 * on turn.
 */
#include "games/nqhalma/rules/Referee.h"

#include "games/nqhalma/rules/WayOut.h"

namespace nqhalma {

Referee::Referee(const GameRecord& record) : record_(record) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (!record.seats[seat].isPresent()) continue;
        for (const Cell cell : record.seats[seat].cells) grid_.put(cell, convertPlayerIndexToGameColor(seat));
    }
    checkWayOut();
}

bool Referee::canMove() const {
    const auto isMobile = [this](Cell cell) { return !grid_.getChessReachablePath(cell).empty(); };
    return getCurPlayer().isPlaying() && std::ranges::any_of(getCurPlayer().cells, isMobile);
}

void Referee::moveChess(const Move& move) {
    PlayerData& player = record_.seats[record_.curPlayerIndex];
    // Positions are held twice, as colours in the grid and as cells in the record, so both change
    // here. The grid goes first because it needs the marble's old cell, which the next line
    // overwrites. The path must not be empty.
    grid_.move(player.cells[move.marble], move.path.back());
    player.cells[move.marble] = move.path.back();
    checkHeadway(move.marble);
    if (isPlayerFinishGame(record_.curPlayerIndex)) completeGame(player, getFinishGameCount() + 1);
}

void Referee::turnToNextPlayer() {
    int& seat = record_.curPlayerIndex;
    if (record_.gameStep == 0 && seat == record_.startPlayerIndex) record_.gameStep = 1;
    for (int tried = 0; tried < kSeatCount; ++tried) {
        seat = (seat + 1) % kSeatCount;
        // The starting seat is counted as it is passed, even if it no longer plays, so rounds go
        // on after it has finished. With seats 0 and 3 playing and 0 starting, the step becomes 1
        // when seat 0 hands over, and 2 when the turn comes back. If nobody plays, the loop ends
        // on the seat where it began.
        if (seat == record_.startPlayerIndex) ++record_.gameStep;
        if (getCurPlayer().isPlaying()) break;
    }
    applyLastRoundRule();
    checkWayOut();
}

bool Referee::isGameOver() const {
    return std::ranges::none_of(record_.seats, &PlayerData::isPlaying);
}

bool Referee::isPlayerFinishGame(int seat) const {
    const GameColor color = convertPlayerIndexToGameColor(seat);
    return std::ranges::all_of(targetCampOf(seat), [&](Cell cell) { return grid_.colorAt(cell) == color; });
}

int Referee::getFinishGameCount() const {
    int places = 0;
    for (const PlayerData& player : record_.seats) {
        if (player.isPresent()) places = std::max(places, player.completeOrder);
    }
    return places;
}

void Referee::completeGame(PlayerData& player, int place) const {
    player.completeOrder = place;
    player.completeStep = record_.gameStep;
}

void Referee::applyLastRoundRule() {
    const auto isPlayingHuman = [](const PlayerData& player) {
        return player.playerType == PlayerType::Human && player.isPlaying();
    };
    if (record_.gameStep < kLastRound || std::ranges::any_of(record_.seats, isPlayingHuman)) return;

    // Worked out once before the loop, since each completeGame raises the highest place. With
    // places 1 and 2 taken, all the computers left get 3.
    const int sharedPlace = getFinishGameCount() + 1;
    for (PlayerData& player : record_.seats) {
        if (player.isPlaying()) completeGame(player, sharedPlace);
    }
}

std::vector<int> Referee::getStraysToBringOut() const {
    std::vector<int> strays;
    for (int marble = 0; marble < kMarblesPerSeat; ++marble) {
        if (headway_[record_.curPlayerIndex].isLeaving[marble]) strays.push_back(marble);
    }
    return strays;
}

bool Referee::isInARut() const {
    return headway_[record_.curPlayerIndex].idleMoves >= kIdleMoves;
}

bool Referee::isStrayCell(Cell cell) const {
    // Its home camp it leaves by itself as it heads for the opposite one.
    const int opposite = (record_.curPlayerIndex + kSeatCount / 2) % kSeatCount;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const bool isOther = seat != record_.curPlayerIndex && seat != opposite;
        if (isOther && record_.seats[seat].isPlaying() && isChessInArea(cell, targetCampOf(seat))) return true;
    }
    return false;
}

HomeLimits Referee::getHomeLimits() const {
    const int seat = record_.curPlayerIndex;
    return {findExitCell(grid_, seat), owesWayOut(), record_.getPlayerTypes(), headway_[seat].isKeptOutOf};
}

bool Referee::owesWayOut() const {
    return std::ranges::any_of(owesWayOut_[record_.curPlayerIndex], std::identity());
}

void Referee::checkWayOut() {
    const auto ways = measureWaysOut(grid_, record_.getPlayerTypes(), record_.curPlayerIndex);
    auto& owed = owesWayOut_[record_.curPlayerIndex];
    // A debt starts when the seat's own marbles wall someone in, and outlasts the wall. With walls
    // at 2 the camp is owed; at walls 0 and moves 3 it still is, and only when nothing is left to
    // get out does it lapse. A camp that was never walled in stays free of debt at the same 3
    // moves.
    for (int camp = 0; camp < kSeatCount; ++camp)
        owed[camp] = !ways[camp].isOpen() || (owed[camp] && ways[camp].isNeeded());
}

void Referee::checkHeadway(int moved) {
    Headway& headway = headway_[record_.curPlayerIndex];
    // Only a computer falls into a rut.
    if (getCurPlayer().playerType == PlayerType::Computer) {
        const int stepsToGo = countStepsToGo();
        // Only a new best resets the count: after 40, 38, 39, 38 the best is 38 and two moves are
        // idle. The first move always betters INT_MAX.
        headway.idleMoves = stepsToGo < headway.stepsToGo ? 0 : headway.idleMoves + 1;
        headway.stepsToGo = std::min(headway.stepsToGo, stepsToGo);
    }
    for (int marble = 0; marble < kMarblesPerSeat; ++marble) {
        int& standing = headway.standingMoves[marble];
        const Cell cell = getCurPlayer().cells[marble];
        if (!isStrayCell(cell)) {
            standing = 0;
            headway.isLeaving[marble] = false;
        } else if (marble == moved) {
            standing = 0;
        } else if (++standing >= kStrayMoves) {
            headway.isLeaving[marble] = true;
            for (int seat = 0; seat < kSeatCount; ++seat) {
                if (isChessInArea(cell, targetCampOf(seat))) headway.isKeptOutOf[seat] = true;
            }
        }
    }
}

int Referee::countStepsToGo() const {
    // The qualifier is needed because the member of the same name hides the free function.
    return nqhalma::countStepsToGo(grid_, record_.curPlayerIndex, getCurPlayer().cells, getHomeLimits());
}

}  // namespace nqhalma
