// The settings store: typed values under keys. They live in memory, and only `flush` writes them; what was set since is
// lost when the program ends. A kill at any moment leaves the last flush whole.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Singleton.h"
#include "engine/io/StoredValue.h"

namespace engine {

class StoreFile;

class Store : public Singleton<Store> {
public:
    /// Its file in the writable folder.
    static constexpr const char* kFileName = "settings.db";

    Store();
    ~Store();

    // A value of another type logs an error and reads as if it were absent.
    int getInt(std::string_view key, int fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    std::string getString(std::string_view key, std::string fallback = {}) const;
    Bytes getBytes(std::string_view key) const;

    void setInt(std::string_view key, int value) { set(key, value); }
    void setBool(std::string_view key, bool value) { set(key, value); }
    void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }
    void setBytes(std::string_view key, Bytes value) { set(key, std::move(value)); }

    bool contains(std::string_view key) const { return values_.contains(key); }
    /// Every key with its value.
    const StoredValues& getValues() const { return values_; }

    /// Writes what has changed, all of it or none. A failure is logged, and the changes wait for the next flush.
    void flush();

private:
    template <class T>
    T get(std::string_view key, T fallback) const;
    void set(std::string_view key, StoredValue value);

    std::unique_ptr<StoreFile> file_;
    StoredValues values_;
    StoredValues changes_;
};

}  // namespace engine
