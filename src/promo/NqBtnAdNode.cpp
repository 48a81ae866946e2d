#include "promo/NqBtnAdNode.h"

#include "engine/scene/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "promo/NqBtnAdManager.h"
#include "promo/NqConfigUtils.h"
#include "shared/NqPlatformHandler.h"

namespace {

constexpr int kZOrder = 10;
constexpr float kPulseSeconds = 0.25f;
constexpr float kPulseScale = 0.8f;

/// Null if there is no such picture or it cannot be read.
engine::Sprite* loadPicture(const std::string& url) {
    const auto path = NqConfigUtils::getImgPath(url);
    auto* sprite = path ? engine::Sprite::fromFile(*path) : nullptr;
    return sprite && sprite->hasPicture() ? sprite : nullptr;
}

}  // namespace

void NqBtnAdNode::updateBtnNode() {
    removeAllChildren();
    const auto* manager = NqBtnAdManager::getInstance();
    if (!manager->getIsAdEnable()) return;

    adIndex_ = manager->getAdIndex();
    const NqBtnAdData* ad = manager->getBtnAdDataByIndex(adIndex_);
    if (!ad || !ad->getIsAdReady()) return;
    auto* normal = loadPicture(ad->getNorImgUrl());
    if (!normal) return;

    auto* menu = addChild(engine::create<engine::Menu>());
    menu->setPosition({0, 0});
    auto* button = menu->addChild(
        engine::create<engine::MenuItemSprite>(normal, loadPicture(ad->getDowImgUrl()), [this] { onClickHandler(); }));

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
