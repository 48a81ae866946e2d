/*
 * Moves one shared index through the list of advertisements. Every successful turn goes through
 * turnToIfReady, which redraws the registered nodes.
 */
#include "promo/NqBtnAdManager.h"

#include <algorithm>

const NqBtnAdData* NqBtnAdManager::getBtnAdDataByIndex(int index) const {
    return index >= 0 && index < getAdCount() ? &adList_[index] : nullptr;
}

void NqBtnAdManager::checkAdReadyStatus() {
    if (adList_.empty()) return;
    // Keeps the subscript below inside the list.
    if (adIndex_ >= getAdCount()) adIndex_ = 0;
    if (adList_[adIndex_].getIsAdReady()) return;

    for (int index = 0; index < getAdCount(); ++index) {
        if (turnToIfReady(index)) return;
    }
}

void NqBtnAdManager::btnAdClicked() {
    if (adList_.empty()) return;
    // Wraps round: with three advertisements, index 2 gives (2 + 1) % 3 = 0. A single one gives
    // itself, and nothing is redrawn.
    const int next = (adIndex_ + 1) % getAdCount();
    if (next != adIndex_) turnToIfReady(next);
}

void NqBtnAdManager::addBtnAdNode(NqBtnAdNode* node) {
    // A node entered twice would be redrawn twice on each turn.
    if (node && std::find(btnAdNodes_.begin(), btnAdNodes_.end(), node) == btnAdNodes_.end()) {
        btnAdNodes_.emplace_back(node);
    }
}

void NqBtnAdManager::removeBtnAdNode(NqBtnAdNode* node) {
    std::erase(btnAdNodes_, node);
}

bool NqBtnAdManager::turnToIfReady(int index) {
    if (!isReady(index)) return false;
    adIndex_ = index;
    updateBtnAdNodes();
    return true;
}

void NqBtnAdManager::updateBtnAdNodes() {
    for (const auto& node : btnAdNodes_) node->updateBtnNode();
}
