// Holds one section of the remote configuration. It starts with defaults under which nothing is promoted.
#pragma once

#include "promo/ConfigObject.h"

class ConfigRecord {
public:
    virtual ~ConfigRecord() = default;

    /// Looks for its section in the root or a channel's object, and takes over the members that it finds there.
    virtual void setDataByJsonValue(const ConfigObject& value) = 0;
    /// True switches the record's promotion off; false switches nothing back on.
    virtual void setAppIsInReview(bool isInReview) = 0;
};
