/*
 * Runs searches one at a time on a thread of its own, fed through a single slot. replaceRequest
 * stops the search under way and fills or empties the slot; aiThread empties it, searches
 * unlocked, and leaves the answer for takeMove.
 */
#include "games/nqcnchess/rules/SearchWorker.h"

#include <utility>

namespace nqcnchess {

SearchWorker::SearchWorker(Search::Clock clock)
    : thread_([this, clock = std::move(clock)](const std::stop_token& ending) { aiThread(ending, clock); }) {}

std::optional<Move> SearchWorker::takeMove() {
    const std::lock_guard lock(mutex_);
    return std::exchange(answer_, std::nullopt);
}

void SearchWorker::replaceRequest(std::optional<Search::Request> request, std::shared_ptr<void> errand) {
    const std::lock_guard lock(mutex_);
    // A fresh stop source goes in, so that stopping the old search leaves the next one alone.
    std::exchange(requestStop_, {}).request_stop();
    request_ = std::move(request);
    answer_.reset();
    std::swap(errand_, errand);
    requested_.notify_one();
}

void SearchWorker::aiThread(const std::stop_token& ending, Search::Clock clock) {
    Search search(std::move(clock));
    std::unique_lock lock(mutex_);
    while (requested_.wait(lock, ending, [this] { return request_.has_value(); })) {
        const Search::Request request = *std::exchange(request_, std::nullopt);
        // Taken under the same lock as the request, so the two belong together.
        const std::stop_token stop = requestStop_.get_token();
        lock.unlock();
        const Move move = search.searchMain(request, stop).bestMove;
        lock.lock();
        // Checked with the lock held: a stopped search must neither answer nor let go of the
        // errand of a later request.
        if (!stop.stop_requested()) {
            answer_ = move;
            errand_.reset();
        }
    }
}

}  // namespace nqcnchess
