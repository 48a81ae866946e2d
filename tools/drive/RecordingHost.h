// A host that writes down every call before it passes it on.
#pragma once

#include "shared/Host.h"

struct HostCall {
    std::string method;
    Host::Arguments arguments;

    bool operator==(const HostCall&) const = default;
};

class RecordingHost : public Host {
public:
    RecordingHost(std::unique_ptr<Host> inner, std::vector<HostCall>& calls)
        : inner_(std::move(inner)), calls_(calls) {}

    std::optional<Value> call(const Method& method, const Arguments& arguments) override {
        // Recorded first, so the call is on the list even if the inner host throws.
        calls_.push_back({std::string(method.name), arguments});
        return inner_->call(method, arguments);
    }

private:
    std::unique_ptr<Host> inner_;
    // Owned by the creator, who may empty it between calls but must keep it alive as long as this
    // host.
    std::vector<HostCall>& calls_;
};
