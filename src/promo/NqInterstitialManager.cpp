/*
 * Looks for an advertisement that is ready, beginning with the one whose turn it is and going once
 * round the list, and lays it over the running scene.
 */
#include "promo/NqInterstitialManager.h"

#include "engine/Stage.h"
#include "promo/NqConfigUtils.h"
#include "promo/NqInterstitialNode.h"

namespace {

constexpr int kZOrder = 99;

bool present(const NqInterstitialData& ad) {
    const auto path = NqConfigUtils::getImgPath(ad.getAdImgUrl());
    auto* scene = engine::runningScene();
    if (!path || !scene) return false;
    return scene->addChild(NqInterstitialNode::createWithArguments(*path, ad.getClickUrl()), kZOrder) != nullptr;
}

}  // namespace

bool NqInterstitialManager::showNqInterstitial() {
    if (!mayShow()) return false;

    for (int turns = 0; turns < getAdCount(); ++turns) {
        const int index = getIndexAfter(turns);
        if (!isReady(index)) continue;
        // The turn goes on from the one shown, not from those skipped: if 0 is not ready and 1 is
        // shown, 2 is next.
        countShowing(index);
        return present(adList_[index]);
    }
    return false;
}
