// An advertisement that can be shown only once its pictures are on the device.
#pragma once

#include <string>
#include <vector>

class PictureAd {
public:
    virtual ~PictureAd() = default;

    /// Some may be empty.
    virtual std::vector<std::string> getImgUrls() const = 0;

    /// Looks for the pictures. True only in the call that finds them complete.
    bool checkReadyStatus();
    bool getIsAdReady() const { return isAdReady_; }

private:
    bool isAdReady_ = false;
};
