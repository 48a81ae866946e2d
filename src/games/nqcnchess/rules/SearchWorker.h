// The thread on which the computer thinks. It searches a copy of the position, so the game may be restarted or left at
// any moment: a search that is no longer wanted is stopped, and its move is dropped.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "games/nqcnchess/rules/Search.h"

namespace nqcnchess {

class SearchWorker {
public:
    /// The clock is read on the worker's thread.
    explicit SearchWorker(Search::Clock clock);
    ~SearchWorker() { cancel(); }

    /// Takes the place of any earlier request. `errand` is let go once the answer can be taken or the request is
    /// dropped, for a caller that waits for the worker.
    void request(Search::Request request, std::shared_ptr<void> errand = {}) {
        replaceRequest(std::move(request), std::move(errand));
    }
    void cancel() { replaceRequest(std::nullopt, {}); }
    /// The answer to the last request, once, when it is ready.
    std::optional<Move> takeMove();

private:
    void replaceRequest(std::optional<Search::Request> request, std::shared_ptr<void> errand);
    void aiThread(const std::stop_token& ending, Search::Clock clock);

    std::mutex mutex_;  ///< Guards the four members below, and is not held during a search.
    std::optional<Search::Request> request_;
    std::stop_source requestStop_;
    std::optional<Move> answer_;
    std::shared_ptr<void> errand_;  ///< Of the latest request, until it is answered.

    std::condition_variable_any requested_;
    std::jthread thread_;  ///< Last, so that it is joined before the others go.
};

}  // namespace nqcnchess
