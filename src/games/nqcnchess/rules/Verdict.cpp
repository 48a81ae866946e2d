/*
 * Tests for the end of the game in order of precedence, so mate counts even in a position that
 * also repeats.
 */
#include "games/nqcnchess/rules/Verdict.h"

namespace nqcnchess {
namespace {

constexpr int kPliesWithoutCapture = 60;

}  // namespace

std::optional<Verdict> judge(PositionStruct& position) {
    using enum Verdict::Reason;
    const Side toMove = position.sdPlayer();
    if (position.IsMate()) return Verdict{Mate, toMove};

    const int status = position.RepStatus(kRecurrencesThatEnd);
    if (status == (Repeated | OwnPerpetualCheck)) return Verdict{PerpetualCheck, toMove};
    if (status == (Repeated | OpponentPerpetualCheck)) return Verdict{PerpetualCheck, opponentOf(toMove)};
    // Neither side checked throughout, or both did.
    if (status != 0) return Verdict{Repetition, std::nullopt};

    // The count is one more than the plies, so 61 means 60 without a capture.
    if (position.pliesSinceIrrev() > kPliesWithoutCapture) return Verdict{MoveLimit, std::nullopt};
    return std::nullopt;
}

}  // namespace nqcnchess
