// A full-screen advertisement over the dimmed scene. A tap on the picture opens its page; that and the "X" close it.
#pragma once

#include <string>

#include "engine/scene/Sprite.h"

class NqInterstitialNode : public engine::Node {
public:
    NqInterstitialNode(std::string imagePath, std::string clickUrl);

    /// Null if the picture cannot be read.
    static NqInterstitialNode* createWithArguments(const std::string& imagePath, const std::string& clickUrl);

    bool init() override;

private:
    void addCloseButton(engine::Vec2 position);
    void onTouchEnded(const engine::Touch& touch);
    void onClose() { removeFromParent(); }

    std::string imagePath_;
    std::string clickUrl_;
    engine::Sprite* picture_ = nullptr;
};
