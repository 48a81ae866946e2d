/*
 * Builds the nodes for holes, seats and marbles once, and then changes them as it is told. Grid
 * nodes are found by the cell's key, and marbles by seat and number, in the same order as the
 * record's cells. Dealing and moving start animations and return at once: isDealt tells when the
 * deal is over, and onArrival when a move is. Tips and tracks also depend on the settings in
 * GameData.
 */
#include "games/nqhalma/screens/BoardView.h"

#include "games/nqhalma/data/GameData.h"
#include "games/nqhalma/rules/CellPositions.h"
#include "games/nqhalma/screens/BoardGrid.h"
#include "games/nqhalma/screens/Chess.h"
#include "games/nqhalma/screens/Player.h"
#include "games/nqhalma/screens/Resources.h"
#include "shared/Layout.h"
#include "shared/NqAnimationManager.h"

using namespace engine;

namespace nqhalma {
namespace {

// Resting marbles have order 0 and lie below all of these, while a hopping one is raised to 10 and
// passes above them.
enum ZOrder { kSeatZOrder = 1, kPointerZOrder, kTagZOrder };

constexpr float kFirstDealSeconds = 0.3f;
// A seat's last marble starts 0.9 seconds after its first and flies for 0.1, which leaves a pause
// of 0.3 before the next seat.
constexpr float kDealSecondsPerSeat = 1.3f;
constexpr float kDealSecondsPerMarble = 0.1f;
constexpr Vec2 kDealFrom{0.5f, -0.2f};
constexpr float kTrackSecondsPerLanding = 0.1f;

/// Which of a camp's cells is in its middle.
constexpr int kMiddleCell = 4;

}  // namespace

BoardView::BoardView(const PlayerTypes& types) {
    board_ = addChild(sprite("game_board.png"));
    for (const Cell cell : allBoardCells()) {
        auto* node = board_->addChild(create<BoardGrid>());
        node->setPosition(pointOf(cell));
        gridNodes_[convertGridXYToIndex(cell)] = node;
    }
    for (int seat = 0; seat < kSeatCount; ++seat) {
        players_[seat] = board_->addChild(create<Player>(seat, types[seat], board_->getContentSize()), kSeatZOrder);
        if (types[seat] == PlayerType::None) continue;
        marbles_[seat].resize(kMarblesPerSeat);
        for (Chess*& marble : marbles_[seat]) {
            marble = board_->addChild(create<Chess>(convertPlayerIndexToGameColor(seat)));
        }
    }

    using namespace actions;
    pointer_ = board_->addChild(sprite("pointer_0.png"), kPointerZOrder);
    pointer_->runAction(repeatForever(animate(NqAnimationManager::getAnimationByName("pointer", 4, 0.15f))));
    pointer_->setVisible(false);
    seatTag_ = board_->addChild(anchored(sprite("cur_player_tag.png"), {0.5f, 0.64f}), kTagZOrder);
    seatTag_->runAction(repeatForever(sequence({scaleTo(0.3f, 1), scaleTo(0.3f, 1.1f)})));
}

void BoardView::sendChesses(const GameRecord& game) {
    const Vec2 from = board_->getContentSize().at(kDealFrom);
    float start = kFirstDealSeconds;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        players_[seat]->resetPlayer();
        // An empty seat takes up no time in the deal. With seats 0 and 3 alone, seat 3 starts at
        // 1.6 seconds, and its last marble lands at 2.6.
        if (marbles_[seat].empty()) continue;
        for (int marble = 0; marble < kMarblesPerSeat; ++marble) {
            marbles_[seat][marble]->deal(from, start + marble * kDealSecondsPerMarble, game.seats[seat].cells[marble]);
        }
        start += kDealSecondsPerSeat;
    }
}

bool BoardView::isDealt() const {
    // Empty seats have no marbles and so count as dealt. A new deal makes this false at once,
    // since each marble is reset before it waits for its turn.
    return std::ranges::all_of(marbles_,
                               [](const auto& own) { return std::ranges::all_of(own, &Chess::getIsOnBoard); });
}

void BoardView::showSelection(int seat, std::optional<int> marble, const Destinations& destinations) {
    for (const auto& own : marbles_) {
        for (Chess* other : own) other->setChessStatus(false);
    }
    if (marble) marbles_[seat][*marble]->setChessStatus(true);

    // Clears the last move's track along with the old tips, and does so even when tips are off.
    resetAllGridNode();
    if (!GameData::getInstance()->getAllowTips()) return;
    for (const auto& [key, path] : destinations) gridNodes_.at(key)->showSelect();
}

void BoardView::showMove(int seat, const Move& move, std::function<void()> onArrival) {
    const MovePath& path = move.path;
    marbles_[seat][move.marble]->hop(path, std::move(onArrival));
    if (!GameData::getInstance()->getAllowTrack()) return;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Each landing points to the one after it, and the last has none and gets the mark. Three
        // landings show two arrows, at 0 and 0.1 seconds, and the mark at 0.2. Neighbours in the
        // path must lie on one line for directionOf to fit.
        const MoveDir direction = i + 1 < path.size() ? directionOf(path[i], path[i + 1]) : MoveDir::None;
        BoardGrid* landing = gridNodes_.at(convertGridXYToIndex(path[i]));
        landing->showTrack(convertPlayerIndexToGameColor(seat), direction, i * kTrackSecondsPerLanding);
    }
}

void BoardView::showSeatOnTurn(std::optional<int> seat) {
    seatTag_->setVisible(seat.has_value());
    if (!seat) return;
    seatTag_->setPosition(pointOf(kCamps[*seat][kMiddleCell]));
    seatTag_->setRotation(*seat * 60);
}

void BoardView::showMedals(const GameRecord& game) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const PlayerData& player = game.seats[seat];
        // Goes over all finished seats each time, because several can finish together under the
        // last round rule.
        if (!player.isPresent() || !player.hasFinished()) continue;
        players_[seat]->completeGame(player.completeOrder, player.completeStep);
    }
}

void BoardView::showPointer(std::optional<Cell> cell) {
    pointer_->setVisible(cell.has_value());
    if (cell) pointer_->setPosition(pointOf(*cell));
}

std::optional<Cell> BoardView::findHole(Vec2 worldPoint) const {
    const Vec2 point = board_->toLocal(worldPoint);
    return findNearestHole({point.x, point.y});
}

void BoardView::resetAllGridNode() {
    for (const auto& [key, node] : gridNodes_) node->resetGrid();
}

}  // namespace nqhalma
