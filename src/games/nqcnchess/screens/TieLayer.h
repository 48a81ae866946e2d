// Tells by which rule, other than mate, a game has ended.
#pragma once

#include "games/nqcnchess/screens/EndingDialog.h"

namespace nqcnchess {

class TieLayer : public EndingDialog {
public:
    explicit TieLayer(std::string_view verdict) : EndingDialog({kPromptSheet}), verdict_(verdict) {}

    bool init() override;

private:
    std::string verdict_;
};

}  // namespace nqcnchess
