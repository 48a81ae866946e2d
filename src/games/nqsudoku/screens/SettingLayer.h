// The pause screen: back to the level, on to another puzzle, or out to the menu. The level is saved before it opens.
#pragma once

#include "games/nqsudoku/screens/SlidingLayer.h"

namespace nqsudoku {

class SettingLayer : public SlidingLayer {
public:
    bool init() override;
};

}  // namespace nqsudoku
