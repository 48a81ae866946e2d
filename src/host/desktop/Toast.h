// A short message near the foot of the window, which takes no touch and fades by itself.
#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "host/desktop/HostLook.h"
#include "shared/HeldPictures.h"

class Toast : public engine::Node {
public:
    /// Earlier toasts move up to make room; one with the same text gives way.
    static void show(const std::string& text);

    explicit Toast(std::string text) : text_(std::move(text)) {}
    bool init() override;

private:
    HeldPictures pictures_{kHostSheet};
    std::string text_;
};
