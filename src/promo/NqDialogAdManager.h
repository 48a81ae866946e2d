// The maker's advertisements that the host shows in its web dialog.
#pragma once

#include "engine/core/Singleton.h"
#include "promo/NqDialogAdData.h"
#include "promo/RotatingAdManager.h"

inline constexpr const char* data_dialog_ad_index = "nq7ad8iudig_wieninxed";

class NqDialogAdManager : public RotatingAdManager<NqDialogAdData>, public engine::Singleton<NqDialogAdManager> {
public:
    NqDialogAdManager() : RotatingAdManager("nq_dialog_ad", data_dialog_ad_index) {}

    /// Shows the one whose turn it is, and answers whether it did.
    bool showNqDialogAd();
};
