/*
 * Fills the update notice from the "update_setting" section.
 */
#include "promo/NqUpdateData.h"

void NqUpdateData::setDataByJsonValue(const ConfigObject& value) {
    const ConfigObject section = value["update_setting"];
    section.read("is_update_enable", isEnableUpdate_);
    section.read("is_force_update", isForceUpdate_);
    section.read("update_version", updateVersion_);
    section.readLocalized("update_msg", updateMsg_);
    section.read("update_url", updateUrl_);
}

void NqUpdateData::setAppIsInReview(bool isInReview) {
    // Without a review, both flags stay as they were read; with one, the texts stay but neither
    // flag does.
    if (!isInReview) return;
    isEnableUpdate_ = false;
    isForceUpdate_ = false;
}
