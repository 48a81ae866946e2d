// The sound device. Opening it and decoding for it take longer than a frame may, so it has a thread of its own, and
// every call here only leaves an order for that thread.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct Mix_Chunk;

namespace engine {

struct Music;

class Speaker {
public:
    Speaker();
    /// Carries out the orders that are left, and closes the device.
    ~Speaker();

    /// Null for none.
    void setMusic(std::shared_ptr<Music> music);
    void playEffect(std::string path, bool loop);

private:
    struct Effect {
        std::vector<std::int16_t> samples;
        std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk;  ///< Points into `samples`.
    };
    using Order = std::function<void()>;

    void give(Order order);
    /// Waits for the next; empty when it is time to end.
    Order takeOrder();
    void run();
    Mix_Chunk* loadEffect(const std::string& path);

    std::mutex mutex_;
    std::condition_variable hasOrder_;
    std::deque<Order> orders_;

    // The thread's own.
    std::shared_ptr<Music> music_;
    std::map<std::string, Effect> effects_;

    std::jthread thread_;
};

}  // namespace engine
