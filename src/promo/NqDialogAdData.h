// One dialog advertisement: a message and the page that it offers.
#pragma once

#include <string>

#include "promo/ConfigObject.h"

class NqDialogAdData {
public:
    void setDataByJsonValue(const ConfigObject& element) {
        element.readLocalized("ad_msg", adMsg_);
        element.read("ad_url", adUrl_);
    }

    const std::string& getAdMsg() const { return adMsg_; }
    const std::string& getAdUrl() const { return adUrl_; }

private:
    std::string adMsg_;
    std::string adUrl_;
};
