// What the three kinds of advertisement have in common: a switch and a list, read from a section of the configuration.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "promo/ConfigRecord.h"
#include "promo/PictureAd.h"

template <class Ad>
class AdManager : public ConfigRecord {
public:
    void setDataByJsonValue(const ConfigObject& value) override {
        const ConfigObject section = value[sectionName_];
        section.read("is_ad_enable", isAdEnable_);
        if (const auto elements = section.readList("ad_list")) {
            adList_.clear();
            for (const ConfigObject& element : *elements) adList_.emplace_back().setDataByJsonValue(element);
        }
    }

    void setAppIsInReview(bool isInReview) override {
        if (isInReview) isAdEnable_ = false;
    }

    bool getIsAdEnable() const { return isAdEnable_; }

    /// The pictures to download: none while this kind is switched off.
    std::vector<std::string> getAllAdImgUrl() const requires std::derived_from<Ad, PictureAd> {
        std::vector<std::string> urls;
        if (!isAdEnable_) return urls;
        for (const Ad& ad : adList_) {
            for (const std::string& url : ad.getImgUrls()) {
                if (!url.empty()) urls.push_back(url);
            }
        }
        return urls;
    }

protected:
    explicit AdManager(std::string_view sectionName) : sectionName_(sectionName) {}

    int getAdCount() const { return static_cast<int>(adList_.size()); }

    /// Looks for the advertisement's pictures, unless they have been found before.
    bool isReady(int index) requires std::derived_from<Ad, PictureAd> {
        return adList_[index].getIsAdReady() || adList_[index].checkReadyStatus();
    }

    std::vector<Ad> adList_;

private:
    std::string sectionName_;
    bool isAdEnable_ = false;
};
