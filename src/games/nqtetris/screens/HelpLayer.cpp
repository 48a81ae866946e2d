/*
 * Builds the help page over the whole window: a plain ground, a banner at either edge and a scroll
 * view with the topics between them. The banners are made first because their heights serve as the
 * margins of the scrolled content, and their higher z keeps them in front of the view, which is
 * added later. The page zooms in from nothing, and `onReturn` zooms it out again before removing
 * it.
 */
#include "games/nqtetris/screens/HelpLayer.h"

#include "engine/scene/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/widgets/ScrollView.h"
#include "games/nqtetris/screens/Resources.h"
#include "shared/Buttons.h"
#include "shared/Layout.h"

using namespace engine;

namespace nqtetris {
namespace {

constexpr Color kPageColor{124, 74, 55};
constexpr TextStyle kTextStyle{.font = kFont, .size = 30, .align = Align::Center, .maxLineWidth = 660};
constexpr ButtonStyle kReturnButton{.normal = "btn_help_green.png", .glow = "btn_help_light.png"};
constexpr int kBannerZ = 2;
/// Between two topics, as a share of the bottom banner's height.
constexpr float kTopicGap = 0.4f;
constexpr float kZoomSeconds = 0.3f;

// A topic without an icon shows its picture alone.
struct Topic {
    std::string_view textKey;
    std::string_view picture;
    std::string_view icon;
};

/// From the bottom of the page to its top.
constexpr Topic kTopics[] = {
    {"tetris_info_help_7", "bg_help_btn.png", "icon_0.png"},
    {"tetris_info_help_6", "bg_help_btn.png", "icon_1.png"},
    {"tetris_info_help_5", "bg_help_btn.png", "icon_2.png"},
    {"tetris_info_help_4", "bg_help_btn.png", "icon_3.png"},
    {"tetris_info_help_0", "bg_help_0.png"},
    {"tetris_info_help_1", "bg_help_1.png"},
    {"tetris_info_help_2", "bg_help_2.png"},
    {"tetris_info_help_3", "bg_help_3.png"},
};

}  // namespace

bool HelpLayer::init() {
    if (!Dialog::init({.dim = 0})) return false;

    addChild(create<ColorLayer>(kPageColor));
    auto* top = addBanner("bg_help_top.png", 1);
    auto* bottom = addBanner("bg_help_bottom.png", 0);
    addTopics(bottom->getContentSize().height, top->getContentSize().height);
    addButton(bottom, kReturnButton, "str_help_return.png", {0.5f, 0.45f}, [this] { onReturn(); });
    place(top, localSprite("str_help_help.png"));

    setScale(0);
    runAction(actions::scaleTo(kZoomSeconds, 1));
    return true;
}

Node* HelpLayer::addBanner(std::string_view frame, float edge) {
    // `edge` is both anchor and position, so either banner lies flush with its edge and inside the
    // window.
    auto* banner = place(this, anchored(sprite(frame), {0.5f, edge}), {0.5f, edge}, kBannerZ);
    banner->setScale(kWindowSize.width / banner->getContentSize().width);
    return banner;
}

void HelpLayer::addTopics(float bottomMargin, float topMargin) {
    auto* view = addChild(create<ScrollView>(kWindowSize, ScrollView::Options{.showsBar = true}));
    // The stack grows upwards, each text below its picture. With a bottom banner 100 high, a text
    // of 50 starts at 100, its picture of 200 at 150, and the next topic at 350 + 40 = 390.
    float y = bottomMargin;
    const auto stack = [&](Node* node) {
        view->getContent()->addChild(anchored(node, {0.5f, 0}))->setPosition({kWindowSize.width / 2, y});
        y += node->getContentSize().height;
    };
    for (const Topic& topic : kTopics) {
        auto* picture = sprite(topic.picture);
        if (!topic.icon.empty()) place(picture, sprite(topic.icon));
        stack(localLabel(topic.textKey, kTextStyle));
        stack(picture);
        y += kTopicGap * bottomMargin;
    }
    view->setInnerHeight(y + topMargin);
}

void HelpLayer::onReturn() {
    playClick();
    using namespace actions;
    // Removal waits for the zoom, which would otherwise not be seen.
    runAction(sequence({scaleTo(kZoomSeconds, 0), removeSelf()}));
}

}  // namespace nqtetris
