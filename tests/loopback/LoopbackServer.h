// A real HTTP server on a free port of 127.0.0.1, which answers as it is told to, well or badly.
#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

class LoopbackServer {
public:
    struct Answer {
        std::string body;
        int status = 200;
        std::string location;
        bool isCutShort = false;  ///< The connection is closed after the body, of which twice as much was promised.
        bool isHeld = false;      ///< Nothing is sent until the path is given an answer that is not held.
    };

    /// An address at which connections are refused: nothing listens on port 1.
    static constexpr const char* kRefusingOrigin = "http://127.0.0.1:1";

    LoopbackServer();
    ~LoopbackServer();

    /// Scheme, host and port.
    const std::string& getOrigin() const { return origin_; }

    /// A path without an answer gets 404.
    void serve(const std::string& path, Answer answer);
    int countRequests(const std::string& path);

private:
    void respond(const httplib::Request& request, httplib::Response& response);

    std::unique_ptr<httplib::Server> server_;
    std::string origin_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, Answer> answers_;
    std::map<std::string, int> requestCounts_;
    bool isStopping_ = false;
    std::thread thread_;
};

/// Runs `step` until `isDone`, in real time. False if that takes so long that it will never be.
[[nodiscard]] bool repeatUntil(const std::function<void()>& step, const std::function<bool()>& isDone);
