#include "engine/io/HttpWorker.h"

#include <SDL.h>

#include <new>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr std::size_t kMaxTransfers = 8;
constexpr long kMaxRedirects = 8;
constexpr long kReadTimeoutSeconds = 60;
/// libcurl's own timers and every new request cut this short.
constexpr int kIdleMilliseconds = 60'000;

/// Taking less than is offered makes libcurl give up. Called from libcurl's C, through which no exception may pass.
std::size_t appendToBody(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    auto& body = *static_cast<HttpWorker::Body*>(target);
    if (count > HttpClient::kMaxBodySize - body.bytes.size()) return 0;
    try {
        body.bytes.append(bytes, count);
    } catch (const std::bad_alloc&) {
        body.isShortOfMemory = true;
        return 0;
    }
    return count;
}

void configure(CURL* handle, const HttpWorker::Request& request, HttpWorker::Body& body) {
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.connectTimeout.count()));
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, kReadTimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);  // or quitting would wait for a name server that is silent
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
}

/// Why a transfer that has ended is a failure, if it is one.
std::optional<std::string> findFailure(CURL* handle, CURLcode result, const HttpWorker::Body& body) {
    if (result == CURLE_WRITE_ERROR) return body.isShortOfMemory ? "short of memory for it" : "the answer is too long";
    if (result != CURLE_OK) return curl_easy_strerror(result);
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    if (status / 100 != 2) return fmt::format("the server answered {}", status);
    return std::nullopt;
}

void fail(const HttpWorker::Request& request, std::string_view reason) {
    logWarning("cannot fetch {}: {}", request.url, reason);
    request.answer(std::nullopt);
}

}  // namespace

HttpWorker::HttpWorker() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    thread_ = std::thread(&HttpWorker::run, this);
}

HttpWorker::~HttpWorker() {
    isStopping_ = true;
    curl_multi_wakeup(multi_);
    thread_.join();
    while (!transfers_.empty()) close(transfers_.begin()->first);
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void HttpWorker::add(Request request) {
    const std::lock_guard lock(queueMutex_);
    queue_.push_back(std::move(request));
    curl_multi_wakeup(multi_);
}

void HttpWorker::run() {
    while (!isStopping_) {
        int running = 0;
        curl_multi_perform(multi_, &running);
        finishTransfers();
        startTransfers();
        curl_multi_poll(multi_, nullptr, 0, kIdleMilliseconds, nullptr);
    }
    // What refined the answers may have used SDL, which keeps memory for each thread that it does not end itself.
    SDL_TLSCleanup();
}

std::optional<HttpWorker::Request> HttpWorker::takeRequest() {
    const std::lock_guard lock(queueMutex_);
    if (queue_.empty() || transfers_.size() >= kMaxTransfers) return std::nullopt;
    Request request = std::move(queue_.front());
    queue_.pop_front();
    return request;
}

void HttpWorker::startTransfers() {
    while (auto request = takeRequest()) {
        // libcurl would stop reading at a NUL, and fetch another address than the one asked for.
        CURL* handle = request->url.find('\0') == std::string::npos ? curl_easy_init() : nullptr;
        if (!handle) {
            fail(*request, "no request can be made of it");
            continue;
        }
        Transfer& transfer = transfers_[handle] = {.request = std::move(*request)};
        configure(handle, transfer.request, transfer.body);
        curl_multi_add_handle(multi_, handle);
    }
}

void HttpWorker::finishTransfers() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        Transfer& transfer = transfers_.at(message->easy_handle);
        if (const auto failure = findFailure(message->easy_handle, message->data.result, transfer.body)) {
            fail(transfer.request, *failure);
        } else {
            transfer.request.answer(std::move(transfer.body.bytes));
        }
        close(message->easy_handle);
    }
}

void HttpWorker::close(CURL* handle) {
    curl_multi_remove_handle(multi_, handle);
    curl_easy_cleanup(handle);
    transfers_.erase(handle);
}

}  // namespace engine
