// The maker's button advertisements: which of them is the current one, and the nodes on stage that show it.
#pragma once

#include <vector>

#include "engine/core/Singleton.h"
#include "promo/AdManager.h"
#include "promo/NqBtnAdData.h"
#include "promo/NqBtnAdNode.h"

class NqBtnAdManager : public AdManager<NqBtnAdData>, public engine::Singleton<NqBtnAdManager> {
public:
    NqBtnAdManager() : AdManager("nq_btn_ad") {}

    int getAdIndex() const { return adIndex_; }
    /// Null outside the list.
    const NqBtnAdData* getBtnAdDataByIndex(int index) const;

    /// Unless the current advertisement is ready, turns to the first whose pictures have arrived.
    void checkAdReadyStatus();
    /// Turns to the next advertisement if that is ready.
    void btnAdClicked();

    void addBtnAdNode(NqBtnAdNode* node);
    void removeBtnAdNode(NqBtnAdNode* node);

private:
    bool turnToIfReady(int index);
    void updateBtnAdNodes();

    int adIndex_ = 0;
    std::vector<engine::Ref<NqBtnAdNode>> btnAdNodes_;
};
