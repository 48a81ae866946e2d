// One button advertisement: its normal and pressed pictures, and the page that a tap opens.
#pragma once

#include <string>
#include <vector>

#include "promo/ConfigObject.h"
#include "promo/PictureAd.h"

class NqBtnAdData : public PictureAd {
public:
    void setDataByJsonValue(const ConfigObject& element) {
        element.read("nor_ad_url", norImgUrl_);
        element.read("dow_ad_url", dowImgUrl_);
        element.read("click_url", clickUrl_);
    }

    std::vector<std::string> getImgUrls() const override { return {norImgUrl_, dowImgUrl_}; }
    const std::string& getNorImgUrl() const { return norImgUrl_; }
    const std::string& getDowImgUrl() const { return dowImgUrl_; }
    const std::string& getClickUrl() const { return clickUrl_; }

private:
    std::string norImgUrl_;
    std::string dowImgUrl_;
    std::string clickUrl_;
};
