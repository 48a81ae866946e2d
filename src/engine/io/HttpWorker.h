// The thread behind `HttpClient`, on which libcurl runs several requests side by side. Destroying it breaks them off.
#pragma once

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/io/HttpClient.h"

namespace engine {

class HttpWorker {
public:
    struct Request {
        std::string url;
        std::chrono::seconds connectTimeout;
        std::function<void(HttpClient::Response)> answer;  ///< Runs on the worker's thread.
    };

    /// What a transfer has received so far.
    struct Body {
        std::string bytes;
        bool isShortOfMemory = false;  ///< for more of it
    };

    HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;
    ~HttpWorker();

    void add(Request request);

private:
    struct Transfer {
        Request request;
        Body body;
    };

    void run();
    std::optional<Request> takeRequest();
    void startTransfers();
    void finishTransfers();
    void close(CURL* handle);

    CURLM* multi_ = nullptr;
    std::map<CURL*, Transfer> transfers_;
    std::mutex queueMutex_;
    std::deque<Request> queue_;
    std::atomic<bool> isStopping_ = false;
    std::thread thread_;
};

}  // namespace engine
