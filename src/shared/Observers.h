// The observers of a record, each held by a reference until it is removed, and told in the order in which they came.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "shared/NqDataChangeListener.h"

/// A `Listener` must also be an `engine::Object`.
template <class Listener, void (Listener::*handler)()>
class Observers {
public:
    /// Tells the newcomer at once.
    void add(Listener* listener) {
        (listener->*handler)();
        entries_.push_back({listener, dynamic_cast<engine::Object*>(listener)});
    }

    void remove(const Listener* listener) {
        std::erase_if(entries_, [listener](const Entry& entry) { return entry.listener == listener; });
    }

    void notify() const {
        for (const Entry& entry : std::vector(entries_)) (entry.listener->*handler)();
    }

private:
    struct Entry {
        Listener* listener;
        engine::Ref<engine::Object> reference;
    };

    std::vector<Entry> entries_;
};

using DataObservers = Observers<NqDataChangeListener, &NqDataChangeListener::datachangeHandler>;
