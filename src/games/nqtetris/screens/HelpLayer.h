// The rules and controls, as one scrolling page between two banners.
#pragma once

#include "shared/Dialog.h"
#include "shared/KeyBackListener.h"

namespace nqtetris {

class HelpLayer : public Dialog, public KeyBackListener {
public:
    HelpLayer() : Dialog({"res/tetris/pic/help.plist"}) {}

    bool init() override;
    void KeyBackHandler() override { onReturn(); }

private:
    /// `edge` is 0 for the bottom of the window and 1 for its top.
    Node* addBanner(std::string_view frame, float edge);
    void addTopics(float bottomMargin, float topMargin);
    void onReturn();
};

}  // namespace nqtetris
