// The one way from other threads to the main thread.
#pragma once

#include <functional>

namespace engine {

/// Has `task` run at the start of the next frame. Safe on any thread, even while the process is ending.
void postToMainThread(std::function<void()> task);

/// The main thread is the one that started the `Runtime`.
bool isMainThread();
void becomeMainThread();

void runPostedTasks();
void dropPostedTasks();

}  // namespace engine
