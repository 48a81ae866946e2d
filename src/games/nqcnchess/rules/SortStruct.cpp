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
            if (isUsable(killers_[0])) return killers_[0];
            [[fallthrough]];
        case Phase::SecondKiller:
            phase_ = Phase::Generate;
            if (isUsable(killers_[1])) return killers_[1];
            [[fallthrough]];
        case Phase::Generate:
            phase_ = Phase::Rest;
            moves_ = position_.GenerateMoves();
            history_.sort(moves_);
            [[fallthrough]];
        case Phase::Rest:
            while (index_ < moves_.size()) {
                const Move move = moves_[index_++];
                if (move != hashMove_ && move != killers_[0] && move != killers_[1]) return move;
            }
    }
    return kNoMove;
}

}  // namespace nqcnchess
