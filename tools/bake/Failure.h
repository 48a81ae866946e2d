#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace bake {

/// A fault in a source. It ends the bake, and gathers on its way up where it happened.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <typename... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw Failure(fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `work`, putting `place` (a file, a line, a frame) before the message of any failure.
template <typename Work>
auto within(const std::string& place, Work&& work) {
    try {
        return work();
    } catch (const Failure& failure) {
        fail("{}: {}", place, failure.what());
    }
}

}  // namespace bake
