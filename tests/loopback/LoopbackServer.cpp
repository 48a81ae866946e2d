/*
 * A small web server on this machine that gives tests prepared answers, including ones that are
 * held back or break off halfway. Requests are answered on the server's own threads, while serve
 * and countRequests are called by the test, so one mutex guards the answers, the counts and the
 * stopping flag.
 */
#include "loopback/LoopbackServer.h"

#include <httplib.h>

#include <chrono>
#include <cstdlib>

using namespace std::chrono_literals;

namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kContentType = "application/octet-stream";
constexpr int kNotFound = 404;
/// More than the client has connections, each of which takes up a thread.
constexpr std::size_t kThreadCount = 12;

}  // namespace

LoopbackServer::LoopbackServer() : server_(std::make_unique<httplib::Server>()) {
    // Keeps clients that heed this variable from sending local requests through a proxy.
    setenv("no_proxy", kHost, 1);
    server_->new_task_queue = [] { return new httplib::ThreadPool(kThreadCount); };
    // A connection ends after one request, so an idle one doesn't occupy a thread.
    server_->set_keep_alive_max_count(1);
    server_->Get(".*", [this](const auto& request, auto& response) { respond(request, response); });
    // The system picks a free port. Binding comes before the thread starts, so the address is
    // known at once.
    origin_ = std::string("http://") + kHost + ":" + std::to_string(server_->bind_to_any_port(kHost));
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // One that is not running yet could not be stopped.
    while (!server_->is_running()) std::this_thread::sleep_for(1ms);
}

LoopbackServer::~LoopbackServer() {
    {
        const std::lock_guard lock(mutex_);
        // Held requests wait for this flag. It must be set before stopping, or their threads would
        // never finish and the join would hang.
        isStopping_ = true;
    }
    changed_.notify_all();
    server_->stop();
    thread_.join();
}

void LoopbackServer::serve(const std::string& path, Answer answer) {
    const std::lock_guard lock(mutex_);
    answers_[path] = std::move(answer);
    changed_.notify_all();
}

int LoopbackServer::countRequests(const std::string& path) {
    const std::lock_guard lock(mutex_);
    // A path that was never requested is entered here with a count of 0.
    return requestCounts_[path];
}

void LoopbackServer::respond(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex_);
    ++requestCounts_[request.path];
    // An unknown path gets a stored 404, while an existing answer is left as it is. The reference
    // points into the map, so an answer replaced during the wait below is the one that gets sent.
    const Answer& answer = answers_.try_emplace(request.path, Answer{.status = kNotFound}).first->second;
    changed_.wait(lock, [&] { return isStopping_ || !answer.isHeld; });

    response.status = answer.status;
    if (!answer.location.empty()) response.set_header("Location", answer.location);
    if (!answer.isCutShort) {
        response.set_content(answer.body, kContentType);
        return;
    }
    // Announces twice the length but sends the body once and then gives up: of 200 promised bytes
    // the client gets 100. The body is copied, as the stored answer may change once the lock is
    // released.
    response.set_content_provider(answer.body.size() * 2, kContentType,
                                  [body = answer.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size());
                                      return false;
                                  });
}

// Checks before it steps, so a condition that already holds runs no step at all. It gives up with
// false after about 30 seconds, but a single step that blocks is not interrupted.
bool repeatUntil(const std::function<void()>& step, const std::function<bool()>& isDone) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!isDone()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
        step();
    }
    return true;
}

/// The server's library is not instrumented, so the thread sanitizer cannot see the guards of its static tables.
extern "C" __attribute__((visibility("default"))) const char*
__tsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "race:libcpp-httplib.so\n";
}
