/*
 * Turns a game into stored words and back. Both directions walk the seats and planes in the same
 * order, so a change to one loop needs the same change in the other. Decoding reads to the end and
 * only then decides, so a partly valid game is not handed out.
 */
#include "games/nqludo/data/GameRecord.h"

#include <utility>

#include "shared/LittleEndian.h"

namespace nqludo {
namespace {

// Four seats of ten words, four bytes each: 4 * 10 * 4.
constexpr std::size_t kRecordSize = 160;

}  // namespace

engine::Bytes encodeGame(const GameStates& game) {
    engine::Bytes record;
    for (const PlayerGameState& seat : game) {
        appendInt32(record, static_cast<int>(seat.playerType));
        for (const PlaneState plane : seat.planeStates) {
            appendInt32(record, plane.reached);
            appendInt32(record, plane.routeIndex);
        }
        appendInt32(record, seat.isCurrentPlayer);
    }
    return record;
}

std::optional<GameStates> decodeGame(const engine::Bytes& record) {
    if (record.size() != kRecordSize) return std::nullopt;

    std::size_t offset = 0;
    bool isValid = true;
    const auto nextWord = [&] { return int32At(record, std::exchange(offset, offset + sizeof(std::int32_t))); };
    const auto within = [&](int value, int min, int max) {
        // One bad field spoils the whole record, and later good ones cannot undo that.
        isValid = isValid && value >= min && value <= max;
        return value;
    };
    const auto nextFlag = [&] { return within(nextWord() & 0xFF, 0, 1) == 1; };

    GameStates game;
    for (PlayerGameState& seat : game) {
        seat.playerType = static_cast<PlayerType>(within(nextWord(), 0, static_cast<int>(PlayerType::None)));
        for (PlaneState& plane : seat.planeStates) {
            plane.reached = nextFlag();
            plane.routeIndex = within(nextWord(), kInHangar, kGoalIndex);
            // A plane that has arrived has no place on the route, whatever index was stored with
            // it.
            if (plane.reached) plane.routeIndex = kInHangar;
        }
        seat.isCurrentPlayer = nextFlag();
    }
    return isValid ? std::optional(game) : std::nullopt;
}

}  // namespace nqludo
