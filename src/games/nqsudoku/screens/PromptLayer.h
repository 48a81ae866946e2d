// A question with two answers: whether to continue a saved game, or to reset the records.
#pragma once

#include "engine/widgets/MenuItem.h"
#include "games/nqsudoku/screens/SlidingLayer.h"

namespace nqsudoku {

class PromptLayer : public SlidingLayer {
public:
    void setInfo(std::string_view textKey, engine::MenuItem::Callback ok, engine::MenuItem::Callback cancel);
    void keyBackHandler() override;
};

}  // namespace nqsudoku
