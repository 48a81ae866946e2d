/*
 * Carries a host's calls over to the main thread. Reports are handed on without waiting for them,
 * while a question blocks its caller until the answer arrives or two seconds have passed.
 */
#include "host/HostCallbacks.h"

#include <chrono>
#include <future>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "promo/NqConfigManager.h"

namespace {

/// No frames run in the background, and the caller may be the very thread that would bring the game back.
constexpr std::chrono::seconds kPatience{2};

void tell(std::function<void()> task) {
    // Running at once matters for ask(): a task posted from the main thread could not run while
    // that same thread waits for it.
    if (engine::isMainThread()) {
        task();
    } else {
        engine::postToMainThread(std::move(task));
    }
}

bool ask(bool (*question)()) {
    // Shared with the task, which may still run after the caller has given up and left this
    // function.
    const auto promise = std::make_shared<std::promise<bool>>();
    auto answer = promise->get_future();
    tell([promise, question] { promise->set_value(question()); });
    if (answer.wait_for(kPatience) == std::future_status::ready) return answer.get();
    engine::logWarning("the game is not running, so the host's question goes unanswered");
    return false;
}

}  // namespace

void HostCallbacks::commentEnd() {
    tell([] { NqConfigManager::getInstance()->commentEnd(); });
}

void HostCallbacks::shareEnd() {
    tell([] { NqConfigManager::getInstance()->shareEnd(true); });
}

bool HostCallbacks::shareGame() {
    return ask([] { return NqConfigManager::getInstance()->shareGame(); });
}

bool HostCallbacks::isInReview() {
    return ask([] { return NqConfigManager::getInstance()->getIsInReview(); });
}
