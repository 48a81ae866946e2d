/*
 * Passes requests to a worker thread and brings each answer back to the callback stored under the
 * request's number. `refine` runs on the worker, the callback on the main thread.
 */
#include "engine/io/HttpClient.h"

#include <new>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/io/HttpWorker.h"

namespace engine {

HttpClient::HttpClient() : callbacks_(std::make_shared<Callbacks>()) {}

HttpClient::~HttpClient() = default;

void HttpClient::get(const std::string& url, Callback callback, Refine refine) {
    const int id = nextId_++;
    callbacks_->emplace(id, std::move(callback));

    // Holds the callbacks weakly: once the client is gone, `lock` gives null and the answer is
    // dropped.
    auto answer = [id, url, waiting = std::weak_ptr(callbacks_), refine = std::move(refine)](Response response) {
        // What went wrong with one answer must not end the worker, nor the other requests with it.
        try {
            if (response && refine) response = refine(std::move(*response));
        } catch (const std::bad_alloc&) {
            response.reset();
            logWarning("cannot fetch {}: short of memory for it", url);
        }
        postToMainThread([id, waiting, response = std::move(response)] {
            // Taken out of the map before it runs, so a callback may itself call `get`.
            if (const auto callbacks = waiting.lock()) callbacks->extract(id).mapped()(response);
        });
    };
    if (!worker_) worker_ = std::make_unique<HttpWorker>();
    worker_->add({.url = url, .connectTimeout = connectTimeout_, .answer = answer});
}

}  // namespace engine
