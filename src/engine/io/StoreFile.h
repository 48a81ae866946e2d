// The file behind the settings store: one SQLite table with a write-ahead log.
#pragma once

#include <optional>
#include <string>

#include "engine/io/Database.h"
#include "engine/io/StoredValue.h"

namespace engine {

class StoreFile {
public:
    explicit StoreFile(std::string path) : path_(std::move(path)) {}

    /// A file that cannot be read is set aside, and counts as empty. One that another process holds is waited for a few
    /// seconds, for reading and for writing.
    StoredValues load();
    /// One transaction. Logs an error if it fails.
    bool save(const StoredValues& changes);

private:
    StoredValues read() const;
    bool setAside() const;
    Database& openForWriting(std::chrono::milliseconds patience = Database::kPatience);

    std::string path_;
    std::optional<Database> writer_;
    bool isOffLimits_ = false;  ///< It could be neither read nor moved, so it must not be written either.
};

}  // namespace engine
