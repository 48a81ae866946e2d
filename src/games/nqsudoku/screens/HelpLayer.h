// The rules: an introduction, and five lines that each stand beside a picture of what they explain.
#pragma once

#include "games/nqsudoku/screens/Furniture.h"
#include "games/nqsudoku/screens/SlidingLayer.h"
#include "shared/HeldPictures.h"

namespace nqsudoku {

class HelpLayer : public SlidingLayer {
public:
    bool init() override;

private:
    void addRule(std::string_view textKey, float height, engine::Node* picture, float scale);

    HeldPictures pictures_{kCardPicture};
};

}  // namespace nqsudoku
