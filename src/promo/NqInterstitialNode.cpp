/*
 * Builds the advertisement in init and ends it in onTouchEnded or at the close button. The picture
 * is loaded first, because the scale, the position and the button's place all depend on its size.
 * If it cannot be read, init fails before any of that.
 */
#include "promo/NqInterstitialNode.h"

#include <algorithm>
#include <utility>

#include "engine/graphics/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemLabel.h"
#include "promo/NqConfigUtils.h"
#include "shared/NqPlatformHandler.h"

namespace {

constexpr int kDimOpacity = 200;
constexpr float kPictureHeight = engine::kWindowSize.height * 0.8f;
static_assert(kPictureHeight <= NqConfigUtils::kPosterBound.height, "a poster would be kept smaller than it is drawn");
constexpr int kCloseTextSize = 72;

}  // namespace

NqInterstitialNode::NqInterstitialNode(std::string imagePath, std::string clickUrl)
    : imagePath_(std::move(imagePath)), clickUrl_(std::move(clickUrl)) {}

NqInterstitialNode* NqInterstitialNode::createWithArguments(const std::string& imagePath, const std::string& clickUrl) {
    return engine::create<NqInterstitialNode>(imagePath, clickUrl);
}

bool NqInterstitialNode::init() {
    addChild(engine::create<engine::ColorLayer>(engine::kBlack, kDimOpacity));
    picture_ = addChild(engine::Sprite::fromFile(imagePath_));
    if (!picture_->hasPicture()) return false;
    engine::TextureCache::getInstance()->remove(imagePath_);  // it is large and shown once, so it goes with the node

    // Only the height is fitted and the width follows in proportion, so a wide picture may reach
    // past the window's sides.
    picture_->setScale(kPictureHeight / picture_->getContentSize().height);
    picture_->setPosition(engine::kWindowSize.at(engine::kCenter));
    // The bounding box takes in scale and position, so both have to be set before the corner is
    // read.
    addCloseButton(picture_->getBoundingBox().farCorner());

    // A touch is accepted wherever it begins; what counts is where it is lifted.
    setTouchListener({.began = [](const engine::Touch&) { return true; },
                      .ended = [this](const engine::Touch& touch) { onTouchEnded(touch); }});
    return true;
}

void NqInterstitialNode::addCloseButton(engine::Vec2 position) {
    auto* label = engine::create<engine::Label>("X", engine::TextStyle{.size = kCloseTextSize});
    auto* menu = addChild(engine::create<engine::Menu>());
    auto* button = menu->addChild(engine::create<engine::MenuItemLabel>(label, [this] { onClose(); }));
    // On the corner of a wide picture it would be out of reach, and the advertisement could not be declined.
    position.x = std::min(position.x, engine::kWindowSize.width - button->getContentSize().width / 2);
    // The corner is given in this node's coordinates, but the button is a child of the menu, so
    // the menu's own position is taken off.
    button->setPosition(position - menu->getPosition());
}

void NqInterstitialNode::onTouchEnded(const engine::Touch& touch) {
    if (!picture_->containsWorldPoint(touch.location)) return;
    NqPlatformHandler::openWebUrl(clickUrl_);
    // Closing comes last, as removal may destroy this node and clickUrl_ with it.
    onClose();
}
