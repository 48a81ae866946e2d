#include "promo/NqBtnAdNode.h"

#include <utility>

#include "engine/graphics/TextureCache.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "promo/NqBtnAdManager.h"
#include "promo/NqConfigUtils.h"
#include "shared/Layout.h"
#include "shared/NqPlatformHandler.h"

namespace {

constexpr int kZOrder = 10;
constexpr float kPulseSeconds = 0.25f;
constexpr float kPulseScale = 0.8f;
constexpr engine::Size kSlotSize = {NqConfigUtils::kButtonBound.width, NqConfigUtils::kButtonBound.height};

/// Null if there is no such picture or it cannot be read. It stays loaded while `held` lives.
engine::Sprite* loadPicture(const std::string& url, HeldPictures& held) {
    const auto path = NqConfigUtils::getImgPath(url);
    if (!path) return nullptr;
    held.add(*path);
    return engine::TextureCache::getInstance()->contains(*path) ? engine::Sprite::fromFile(*path) : nullptr;
}

/// A picture larger than the slot is shrunk into it: the server may send any size, and the button must neither cover
/// the screen nor take its taps.
engine::Node* fitInSlot(engine::Sprite* picture) {
    if (!picture) return nullptr;
    const float scale = shrunkToFit(picture, kSlotSize)->getScale().x;
    if (scale == 1) return picture;

    auto* slot = engine::create<engine::Node>();
    slot->setContentSize(picture->getContentSize() * scale);
    picture->setPosition(slot->getContentSize().at(engine::kCenter));
    slot->addChild(picture);
    return slot;
}

}  // namespace

void NqBtnAdNode::updateBtnNode() {
    removeAllChildren();
    // Let go only at the end, so that pictures shown again are not loaded again.
    const auto previous = std::exchange(pictures_, std::make_unique<HeldPictures>());
    const auto* manager = NqBtnAdManager::getInstance();
    if (!manager->getIsAdEnable()) return;

    adIndex_ = manager->getAdIndex();
    const NqBtnAdData* ad = manager->getBtnAdDataByIndex(adIndex_);
    if (!ad || !ad->getIsAdReady()) return;
    auto* normal = fitInSlot(loadPicture(ad->getNorImgUrl(), *pictures_));
    if (!normal) return;

    auto* menu = addChild(engine::create<engine::Menu>());
    menu->setPosition({0, 0});
    auto* pressed = fitInSlot(loadPicture(ad->getDowImgUrl(), *pictures_));
    auto* button =
        menu->addChild(engine::create<engine::MenuItemSprite>(normal, pressed, [this] { onClickHandler(); }));

    using namespace engine::actions;
    button->runAction(repeatForever(sequence({scaleTo(kPulseSeconds, kPulseScale), scaleTo(kPulseSeconds, 1)})));
}

void NqBtnAdNode::onEnter() {
    NqBtnAdManager::getInstance()->addBtnAdNode(this);
}

void NqBtnAdNode::onExit() {
    NqBtnAdManager::getInstance()->removeBtnAdNode(this);
}

void NqBtnAdNode::onClickHandler() const {
    auto* manager = NqBtnAdManager::getInstance();
    const NqBtnAdData* ad = manager->getBtnAdDataByIndex(adIndex_);
    if (!ad) return;
    NqPlatformHandler::openWebUrl(ad->getClickUrl());
    manager->btnAdClicked();
}

void addButtonAd(engine::Node* parent, engine::Vec2 windowFraction) {
    auto* node = engine::create<NqBtnAdNode>();
    node->setPosition(engine::kWindowSize.at(windowFraction));
    parent->addChild(node, kZOrder);
    node->updateBtnNode();
}
