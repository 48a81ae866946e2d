#include "engine/core/Singleton.h"

#include <vector>

namespace engine {
namespace {

std::vector<void (*)()> releases;

}  // namespace

void rememberSingleton(void (*release)()) {
    std::erase(releases, release);
    releases.push_back(release);
}

void releaseSingletons() {
    // A destructor may use a singleton that has gone already, and so bring it back.
    while (!releases.empty()) {
        const auto release = releases.back();
        releases.pop_back();
        release();
    }
}

}  // namespace engine
