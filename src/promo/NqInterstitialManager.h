// The maker's full-screen advertisements.
#pragma once

#include "engine/core/Singleton.h"
#include "promo/NqInterstitialData.h"
#include "promo/RotatingAdManager.h"

inline constexpr const char* data_intes_ad_index = "nqins4tsiti_uuddex934";

class NqInterstitialManager : public RotatingAdManager<NqInterstitialData>,
                              public engine::Singleton<NqInterstitialManager> {
public:
    /// The section's name is spelled as the documents spell it.
    NqInterstitialManager() : RotatingAdManager("nq_insterstitial_ad", data_intes_ad_index) {}

    /// Lays the next one whose picture has arrived over the running scene, and answers whether it did. A picture that
    /// cannot be read still uses up its turn.
    bool showNqInterstitial();
};
