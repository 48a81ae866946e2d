// Advertisements that take turns: every showing moves on by one, and the next run goes on where this one stopped.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/io/Store.h"
#include "promo/AdManager.h"

template <class Ad>
class RotatingAdManager : public AdManager<Ad> {
public:
    /// Whether a run shows no more than one.
    void setIsOnlyShowOneTime(bool isOnlyShowOneTime) { isOnlyShowOneTime_ = isOnlyShowOneTime; }

protected:
    RotatingAdManager(std::string_view sectionName, std::string_view indexKey)
        : AdManager<Ad>(sectionName), indexKey_(indexKey) {
        readData();
    }

    bool mayShow() const {
        return this->getIsAdEnable() && this->getAdCount() > 0 && !(isOnlyShowOneTime_ && showCount_ > 0);
    }

    /// The place in the list of the advertisement whose turn comes after `turns` others. The stored index may stem
    /// from a longer list.
    int getIndexAfter(int turns) const { return (adIndex_ % this->getAdCount() + turns) % this->getAdCount(); }

    void countShowing(int shownIndex) {
        ++showCount_;
        const int next = (shownIndex + 1) % this->getAdCount();
        if (next == adIndex_) return;
        adIndex_ = next;
        saveData();
    }

private:
    void readData() { adIndex_ = std::max(0, engine::Store::getInstance()->getInt(indexKey_)); }

    void saveData() const {
        engine::Store::getInstance()->setInt(indexKey_, adIndex_);
        engine::Store::getInstance()->flush();
    }

    std::string indexKey_;
    int adIndex_ = 0;
    bool isOnlyShowOneTime_ = false;
    int showCount_ = 0;
};
