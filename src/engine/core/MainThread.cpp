/*
 * Gathers tasks from other threads in a locked queue, and runs them in the order of posting on the
 * thread that calls `runPostedTasks`.
 */
#include "engine/core/MainThread.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

std::atomic<std::thread::id> mainThread;

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
};

/// Never destroyed: another thread may still post while the process ends.
Queue& theQueue() {
    static Queue& queue = *new Queue;
    return queue;
}

std::vector<std::function<void()>> takeTasks() {
    const std::lock_guard lock(theQueue().mutex);
    // Empties the queue in one step and lets go of the lock before a task runs or is destroyed. A
    // task may therefore post another, which waits for the next call.
    return std::exchange(theQueue().tasks, {});
}

}  // namespace

void postToMainThread(std::function<void()> task) {
    const std::lock_guard lock(theQueue().mutex);
    theQueue().tasks.push_back(std::move(task));
}

bool isMainThread() {
    return std::this_thread::get_id() == mainThread;
}

void becomeMainThread() {
    mainThread = std::this_thread::get_id();
}

void runPostedTasks() {
    for (const auto& task : takeTasks()) task();
}

void dropPostedTasks() {
    takeTasks();
}

}  // namespace engine
