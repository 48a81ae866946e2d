// The result of a game: the seats in the order in which they finished.
#pragma once

#include "games/nqhalma/rules/GameRecord.h"
#include "games/nqhalma/screens/HalmaDialog.h"
#include "games/nqhalma/screens/Resources.h"

namespace nqhalma {

class RankLayer : public HalmaDialog {
public:
    explicit RankLayer(const GameRecord& game) : HalmaDialog({"res/halma/pic/rank.plist", kInnerPanel}), game_(game) {}

    bool init() override;
    void KeyBackHandler() override { restart(); }

private:
    void addRows(Node* list) const;
    void restart();
    void onRestart();
    static void onHome();

    GameRecord game_;
};

}  // namespace nqhalma
