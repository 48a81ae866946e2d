/*
 * Steps through the phases, one move a call. Each phase sets its successor before it returns a
 * move, so the next call resumes there, and a phase with nothing to offer falls through.
 */
#include "games/nqcnchess/rules/SortStruct.h"

namespace nqcnchess {

Move SortStruct::Next() {
    switch (phase_) {
        case Phase::HashMove:
            phase_ = Phase::FirstKiller;
            if (hashMove_) return hashMove_;
            [[fallthrough]];
        case Phase::FirstKiller:
            phase_ = Phase::SecondKiller;
            if (isUsable(killer1_)) return killer1_;
            [[fallthrough]];
        case Phase::SecondKiller:
            phase_ = Phase::Generate;
            if (isUsable(killer2_)) return killer2_;
            [[fallthrough]];
        case Phase::Generate:
            phase_ = Phase::Rest;
            moves_ = position_.GenerateMoves();
            moves_.sortDescending(history_.byHistoryDescending());
            [[fallthrough]];
        case Phase::Rest:
            while (index_ < moves_.size()) {
                const Move move = moves_[index_++];
                // Skipping an unusable killer loses nothing: it is either the hash move or not in
                // this list.
                if (move != hashMove_ && move != killer1_ && move != killer2_) return move;
            }
    }
    return kNoMove;
}

}  // namespace nqcnchess
