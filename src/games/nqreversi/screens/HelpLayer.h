// Reversi's five pages of help.
#pragma once

#include "games/duel/HelpLayer.h"

namespace nqreversi {

using HelpPage = ::HelpPage;

// Gives the shared help dialog reversi's two picture sheets and the measures of its layout, and
// adds no behaviour of its own.
class HelpLayer : public duel::HelpLayer {
public:
    HelpLayer() : duel::HelpLayer({"res/reversi/pic/help.plist", "res/reversi/pic/help2.plist"}) {}

    bool init() override {
        return duel::HelpLayer::init(
            {.pageCount = 5, .panelY = 0.5f, .crestY = 0.88f, .titleY = 0.86f, .pageWidth = 0.9f});
    }
};

}  // namespace nqreversi
