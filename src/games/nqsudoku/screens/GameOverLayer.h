// The end of a level: its result, score and time, how far off the next mode is, and the choice between the menu and
// another puzzle.
#pragma once

#include "games/nqsudoku/screens/SlidingLayer.h"

namespace nqsudoku {

class GameOverLayer : public SlidingLayer {
public:
    bool init() override;
    void keyBackHandler() override;
};

}  // namespace nqsudoku
