#include "engine/io/StoreFile.h"

#include <sqlite3.h>

#include <filesystem>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// How long a start waits for a store that another process holds: a tool, or a copy of the program that is ending, may
/// hold it for a few seconds, and a start that gave up would lose what was stored for the whole run.
constexpr std::chrono::milliseconds kStartPatience{8000};

enum Column { kKey, kType, kValue };
enum Type { kInteger, kBoolean, kText, kBytes };

std::string_view columnBytes(sqlite3_stmt* row, Column column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(row, column))};
}

std::optional<StoredValue> readValue(sqlite3_stmt* row) {
    const int type = sqlite3_column_int(row, kType);
    if (type == kText || type == kBytes) {
        const std::string_view bytes = columnBytes(row, kValue);
        return type == kText ? StoredValue(std::string(bytes)) : StoredValue(Bytes(bytes.begin(), bytes.end()));
    }
    if (sqlite3_column_type(row, kValue) != SQLITE_INTEGER) return std::nullopt;
    const sqlite3_int64 number = sqlite3_column_int64(row, kValue);
    if (type == kInteger && std::in_range<int>(number)) return static_cast<int>(number);
    if (type == kBoolean) return number != 0;
    return std::nullopt;
}

StoredValues readTable(Database& database) {
    StoredValues values;
    // A kill during the very first start leaves a file without the table.
    if (!database.step(database.prepare("SELECT 1 FROM sqlite_schema"))) return values;

    // Damage that a plain read passes over would make every later write fail.
    const auto verdict = database.prepare("SELECT 1 FROM pragma_integrity_check WHERE integrity_check <> 'ok'");
    if (database.step(verdict)) throw Database::Error(SQLITE_CORRUPT, "it is damaged");

    for (const auto row = database.prepare("SELECT key, type, value FROM settings"); database.step(row);) {
        const std::string_view key = columnBytes(row.get(), kKey);
        if (auto value = readValue(row.get())) {
            values.emplace(key, std::move(*value));
        } else {
            logError("the stored value {} is damaged", key);
        }
    }
    return values;
}

void bindValue(sqlite3_stmt* row, int number) {
    sqlite3_bind_int(row, kValue + 1, number);
}

void bindValue(sqlite3_stmt* row, const std::string& text) {
    sqlite3_bind_text64(row, kValue + 1, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void bindValue(sqlite3_stmt* row, const Bytes& bytes) {
    sqlite3_bind_blob64(row, kValue + 1, bytes.data(), bytes.size(), SQLITE_STATIC);
}

void writeRows(Database& database, const StoredValues& values) {
    const auto row = database.prepare("INSERT OR REPLACE INTO settings (key, type, value) VALUES (?, ?, ?)");
    for (const auto& [key, value] : values) {
        sqlite3_bind_text64(row.get(), kKey + 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        sqlite3_bind_int(row.get(), kType + 1, static_cast<int>(value.index()));
        std::visit([&row](const auto& content) { bindValue(row.get(), content); }, value);
        database.step(row);
        sqlite3_reset(row.get());
    }
}

}  // namespace

StoredValues StoreFile::load() {
    StoredValues values;
    try {
        if (Files::isFile(path_)) values = read();
    } catch (const Database::Error& error) {
        logError("cannot read {}: {}; starting with default settings", path_, error.what());
        isOffLimits_ = error.code == SQLITE_BUSY || !setAside();
    }
    try {
        // Now, so that the first flush is as quick as the rest, and finds no other writer under way.
        Database& database = openForWriting(kStartPatience);
        database.execute("BEGIN IMMEDIATE; COMMIT");
        database.setPatience(Database::kPatience);
    } catch (const Database::Error& error) {
        logDebug("{} cannot be written yet: {}", path_, error.what());
        writer_.reset();
    }
    return values;
}

bool StoreFile::save(const StoredValues& changes) {
    try {
        Database& database = openForWriting();
        database.execute("BEGIN IMMEDIATE");
        writeRows(database, changes);
        database.execute("COMMIT");
        return true;
    } catch (const Database::Error& error) {
        logError("cannot write {}: {}", path_, error.what());
        writer_.reset();  // rolls back
        return false;
    }
}

StoredValues StoreFile::read() const {
    try {
        Database database(path_, "mode=ro", kStartPatience);
        return readTable(database);
    } catch (const Database::Error& error) {
        if (error.code != SQLITE_CANTOPEN && error.code != SQLITE_READONLY && error.code != SQLITE_IOERR) throw;
    }
    // Even a reader wants to make the log and its index, which a full disk or a read-only folder forbids. Without
    // locks it needs neither.
    Database database(path_, Files::isFile(path_ + "-wal") ? "mode=ro&vfs=unix-none" : "immutable=1");
    database.execute("PRAGMA locking_mode = EXCLUSIVE");
    return readTable(database);
}

bool StoreFile::setAside() const {
    std::error_code error;
    std::string aside = path_ + ".damaged";
    for (int number = 2; fs::exists(aside, error); ++number) aside = fmt::format("{}.damaged-{}", path_, number);

    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (fs::exists(path_ + suffix, error)) fs::rename(path_ + suffix, aside + suffix, error);
        if (error) return false;
    }
    return true;
}

Database& StoreFile::openForWriting(std::chrono::milliseconds patience) {
    if (writer_) return *writer_;
    if (isOffLimits_) throw Database::Error(SQLITE_CANTOPEN, "it could not be read");

    std::error_code ignored;
    fs::create_directories(fs::path(path_).parent_path(), ignored);
    Database database(path_, "mode=rwc", patience);
    // With NORMAL a commit does not wait for the disk. A power cut may take back the last flushes, but never half of
    // one.
    database.execute(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value) WITHOUT ROWID");
    return writer_.emplace(std::move(database));
}

}  // namespace engine
