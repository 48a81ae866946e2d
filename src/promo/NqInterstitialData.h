// One full-screen advertisement: its picture and the page that a tap opens.
#pragma once

#include <string>
#include <vector>

#include "promo/ConfigObject.h"
#include "promo/PictureAd.h"

class NqInterstitialData : public PictureAd {
public:
    void setDataByJsonValue(const ConfigObject& element) {
        element.read("ad_img_url", adImgUrl_);
        element.read("click_url", clickUrl_);
    }

    std::vector<std::string> getImgUrls() const override { return {adImgUrl_}; }
    const std::string& getAdImgUrl() const { return adImgUrl_; }
    const std::string& getClickUrl() const { return clickUrl_; }

private:
    std::string adImgUrl_;
    std::string clickUrl_;
};
