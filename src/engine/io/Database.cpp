/*
 * Opens an SQLite file by URI and passes result codes through `check`, which throws on failure. A
 * statement must be destroyed before its `Database`, because `sqlite3_close` refuses to close a
 * connection with statements left. The connection is opened without a mutex, so two threads must
 * not use it at once.
 */
#include "engine/io/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>

namespace engine {
namespace {

std::string toUri(const std::string& path, const std::string& options) {
    std::string uri = "file:";
    for (const char character : path) {
        const bool isReserved = character == '%' || character == '?' || character == '#';
        // Unescaped, these characters would start an escape, the query or a fragment. "50%.db"
        // becomes "50%25.db".
        uri += isReserved ? fmt::format("%{:02X}", static_cast<int>(character)) : std::string(1, character);
    }
    return uri + '?' + options;
}

}  // namespace

Database::Database(const std::string& path, const std::string& options, std::chrono::milliseconds patience)
    : connection_(nullptr, sqlite3_close) {
    constexpr int kFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(toUri(path, options).c_str(), &connection, kFlags, nullptr);
    // SQLite usually hands back a connection even when opening fails. Owning it before `check`
    // lets the error message be read from it and closes it on the throw.
    connection_.reset(connection);
    check(result);
    setPatience(patience);
}

void Database::setPatience(std::chrono::milliseconds patience) {
    // Zero or less turns waiting off, so a locked file fails at once.
    sqlite3_busy_timeout(connection_.get(), static_cast<int>(patience.count()));
}

void Database::execute(const char* sql) {
    check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

Database::Statement Database::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    // Only the first statement in `sql` is compiled, whereas `execute` runs them all.
    check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

bool Database::step(const Statement& statement) {
    // False means the statement has finished; a failure throws instead.
    return check(sqlite3_step(statement.get())) == SQLITE_ROW;
}

int Database::check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    throw Error(result, sqlite3_errmsg(connection_.get()));
}

}  // namespace engine
