/*
 * Serves reads from `values_`, which is loaded once on construction, and collects in `changes_`
 * what the next flush has to write.
 */
#include "engine/io/Store.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/StoreFile.h"

namespace engine {

Store::Store() : file_(std::make_unique<StoreFile>(Files::getWritablePath() + kFileName)), values_(file_->load()) {}

Store::~Store() = default;

template <class T>
T Store::get(std::string_view key, T fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    // The type must match exactly: a stored boolean is not read as an integer.
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    logError("the stored value {} is of the wrong type", key);
    return fallback;
}

int Store::getInt(std::string_view key, int fallback) const {
    return get(key, fallback);
}

bool Store::getBool(std::string_view key, bool fallback) const {
    return get(key, fallback);
}

std::string Store::getString(std::string_view key, std::string fallback) const {
    return get(key, std::move(fallback));
}

Bytes Store::getBytes(std::string_view key) const {
    return get(key, Bytes());
}

void Store::set(std::string_view key, StoredValue value) {
    const auto found = values_.find(key);
    // An equal value causes no write. The type counts too, so 1 replaces a stored true.
    if (found != values_.end() && found->second == value) return;
    values_.insert_or_assign(std::string(key), value);
    changes_.insert_or_assign(std::string(key), std::move(value));
}

void Store::flush() {
    // Cleared only after a successful save; a key set several times in between is written once,
    // with its last value.
    if (!changes_.empty() && file_->save(changes_)) changes_.clear();
}

}  // namespace engine
