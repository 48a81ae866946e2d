// Fetches http and https addresses on a thread of its own and answers on the main thread. Requests that are under way
// when the runtime ends are dropped unanswered.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Singleton.h"

namespace engine {

class HttpWorker;

class HttpClient : public Singleton<HttpClient> {
public:
    /// The whole body of a successful answer. Every failure, which is logged as a warning, gives none.
    using Response = std::optional<std::string>;
    using Callback = std::function<void(const Response&)>;
    /// Makes of a body what the callback is to be handed, on the client's own thread, so that the work does not hold
    /// up a frame. It must not touch what the main thread owns. Where it throws `std::bad_alloc`, the answer is a
    /// failure.
    using Refine = std::function<Response(std::string body)>;

    /// A longer answer is a failure.
    static constexpr std::size_t kMaxBodySize = 8 << 20;

    HttpClient();
    ~HttpClient();

    /// Holds for every later request.
    void setConnectTimeout(std::chrono::seconds timeout) { connectTimeout_ = timeout; }

    /// `callback` runs once, at the start of a later frame.
    void get(const std::string& url, Callback callback, Refine refine = {});

private:
    using Callbacks = std::map<int, Callback>;

    std::chrono::seconds connectTimeout_{30};
    int nextId_ = 0;
    /// They may hold objects, so they never leave the main thread: the worker knows them by number.
    std::shared_ptr<Callbacks> callbacks_;
    std::unique_ptr<HttpWorker> worker_;
};

}  // namespace engine
