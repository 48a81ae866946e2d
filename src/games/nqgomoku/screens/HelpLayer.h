// Gomoku's three pages of help.
#pragma once

#include "games/duel/HelpLayer.h"

namespace nqgomoku {

using HelpPage = ::HelpPage;

// Gomoku adds only its own picture sheet and the measures of its pages; everything else is left to
// the base class.
class HelpLayer : public duel::HelpLayer {
public:
    HelpLayer() : duel::HelpLayer({"res/gomoku/help.plist"}) {}

    bool init() override {
        return duel::HelpLayer::init(
            {.pageCount = 3, .panelY = 0.55f, .crestY = 0.89f, .titleY = 0.87f, .pageWidth = 0.885f});
    }
};

}  // namespace nqgomoku
